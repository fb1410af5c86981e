// Forms read from descriptions written for the tests: what the reading
// binds and sets, and the fitting to a denser display of a form whose font
// needs no scaling there.

#include "FakeWidgetSet.h"
#include "ProbeForm.h"
#include "vcl/Application.h"
#include "vcl/Density.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using coretest::TformProbe;
using fakews::peerOf;

TEST(ProbeForm, ReadsWithoutRunningChangeHandlers)
{
    TformProbe form("TformGood");
    EXPECT_EQ(form.name(), "formGood");
    EXPECT_EQ(form.caption(), "It's a probe");
    ASSERT_NE(form.txtA, nullptr);
    ASSERT_NE(form.bGo, nullptr);
    EXPECT_EQ(form.txtA->text(), "abc");
    EXPECT_EQ(form.changes, 0) << "the text was set while the description was read";
    EXPECT_TRUE(form.bGo->defaultFlag());
    EXPECT_FALSE(form.loading());
    EXPECT_FALSE(form.txtA->loading());

    form.txtA->setText("abd");
    EXPECT_EQ(form.changes, 1);
    form.bGo->click();
    EXPECT_EQ(form.clicks, 1);
}

// The form class of the description for a denser display.
class TformDense : public TformProbe {
public:
    explicit TformDense(vcl::TComponent* owner)
        : TformProbe("TformDense", owner)
    {
    }
};

struct DenseCase {
    const char* name;
    int pixelsPerInch;
    int measuredTextHeight;
    int windowFontHeight;
    int scaleBy; // over the described text height, 16
};

class DenseFormTest : public testing::TestWithParam<DenseCase> {
protected:
    vcl::TApplication application { std::make_unique<fakews::FakeWidgetSet>() };
    fakews::FakeWidgetSet& fake = fakews::FakeWidgetSet::current();

    [[nodiscard]] int scaled(int design) const
    {
        return vcl::mulDiv(design, GetParam().scaleBy, 16);
    }
};

TEST_P(DenseFormTest, FitsTheDisplay)
{
    fake.pixelsPerInch = GetParam().pixelsPerInch;
    fake.textHeight = GetParam().measuredTextHeight;
    TformDense* form = nullptr;
    application.createForm(form);
    form->show();

    EXPECT_EQ(form->font().height, GetParam().windowFontHeight);
    EXPECT_EQ(peerOf(*form).clientSize, (vcl::TSize { scaled(200), scaled(100) }));
    EXPECT_EQ(peerOf(*form).left, 40);
    EXPECT_EQ(peerOf(*form).top, 30);
    EXPECT_EQ(form->txtA->bounds(), (vcl::TRect { scaled(8), scaled(8), scaled(100), scaled(21) }));
    EXPECT_EQ(form->bGo->bounds(), (vcl::TRect { scaled(8), scaled(40), scaled(75), scaled(25) }));
    // The edit follows the window font; the button's own font is scaled.
    EXPECT_TRUE(form->txtA->parentFont());
    EXPECT_EQ(peerOf(*form->txtA).font, form->font());
    EXPECT_EQ(peerOf(*form->bGo).font.height, scaled(-11));
    // Docked at the bottom, across the whole client width.
    auto* docked = dynamic_cast<vcl::TLabel*>(form->findComponent("lDock"));
    ASSERT_NE(docked, nullptr);
    const vcl::TRect bottom { 0, scaled(100) - scaled(18), scaled(200), scaled(18) };
    EXPECT_EQ(docked->bounds(), bottom);
    EXPECT_EQ(peerOf(*docked).bounds, bottom);
}

INSTANTIATE_TEST_SUITE_P(Dense, DenseFormTest,
    testing::Values(DenseCase { "At96", 96, 20, -13, 16 },
        // -13 is 8 points at 120 pixels per inch: the font stays, and "0" is
        // as tall as described.
        DenseCase { "At120", 120, 16, -13, 16 }, DenseCase { "At120TallerText", 120, 20, -13, 20 },
        // At 144 an 8-point font is 16 pixels: -13 is scaled by 144 / 96.
        DenseCase { "At144", 144, 24, -20, 24 }),
    [](const testing::TestParamInfo<DenseCase>& row) { return row.param.name; });

} // namespace
