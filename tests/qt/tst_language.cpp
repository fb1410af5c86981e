// The edit fields' context menu speaks the desktop's language, as the
// toolkit's translations give it; the window's own texts stay as they are.
// Run once under a Spanish and once under the C locale.

#include "LookupWindowTest.h"

#include <QContextMenuEvent>
#include <QMenu>

class LanguageTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    // The entries of an edit's context menu, without their accelerator marks
    // and shortcuts; the menu is closed again.
    static QStringList contextMenuOf(QLineEdit* edit)
    {
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QCoreApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return {};
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        menu->close();
        return entries;
    }

private slots:
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    void contextMenuFollowsTheDesktopLanguage()
    {
        const QString language = qEnvironmentVariable("LANG").section(QLatin1Char('_'), 0, 0);
        const QStringList expected = language == QLatin1String("es")
            ? QStringList { "Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                  "Seleccionar todo" }
            : QStringList { "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" };
        QCOMPARE(contextMenuOf(txtIP), expected);
        QCOMPARE(contextMenuOf(txtNombre), expected);
    }

    void ownTextsStayInSpanish()
    {
        QCOMPARE(widget<QLabel>("Label1")->text(), QStringLiteral("IP (Red local/Web Internet)"));
        QCOMPARE(bNombre->text(), QStringLiteral("Obtener nombre"));
        QCOMPARE(bIP->text(), QStringLiteral("Obtener IP"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvelt"));
    }
};

WINDOW_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
