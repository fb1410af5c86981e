// A form's texts in fixed colours, read from the screen: on the system's
// default colours as described, and once the system switches to a
// high-contrast scheme while the form is open, in that scheme's own
// colours (the window text, the link colour for the link), each readable
// against the background it is drawn on.

#include "Win32Test.h"
#include "vcl/Contrast.h"

#include <cstdlib>
#include <vector>

namespace win32test {
namespace {

// The pixel of a control that stands out most from the one at its corner,
// and that one, as the screen shows them.
struct Ink {
    COLORREF text;
    COLORREF background;
};

Ink inkOf(HWND control)
{
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::vector<COLORREF> pixels = pixelsOf(control, false);
    Ink ink { pixels.front(), pixels.front() };
    double most = 1;
    for (const COLORREF pixel : pixels) {
        const double ratio = vcl::contrastRatio(pixel, ink.background);
        if (ratio > most) {
            most = ratio;
            ink.text = pixel;
        }
    }
    return ink;
}

bool closeTo(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8
        && std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

// Windows' high-contrast black scheme, in the system colours the form and
// its texts are drawn in.
constexpr int kIndices[]
    = { COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_HOTLIGHT };
constexpr COLORREF kHighContrastBlack[] = { RGB(0, 0, 0), RGB(0, 0, 0), RGB(0xFF, 0xFF, 0xFF),
    RGB(0xFF, 0xFF, 0xFF), RGB(0xFF, 0xFF, 0) };
constexpr int kColors = sizeof kIndices / sizeof kIndices[0];

class Win32ColorsTest : public Win32Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < kColors; ++i)
            saved_.push_back(GetSysColor(kIndices[i]));
        savedContrast_.cbSize = sizeof savedContrast_;
        SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof savedContrast_, &savedContrast_, 0);
        beforeTheForm();
        Win32Test::SetUp();
    }
    // What the system's colours are before the form is made.
    virtual void beforeTheForm() { }
    // The system's colours are the session's, which the other tests share.
    void TearDown() override
    {
        SetSysColors(kColors, kIndices, saved_.data());
        HIGHCONTRASTA contrast { sizeof contrast, savedContrast_.dwFlags, nullptr };
        SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, SPIF_SENDCHANGE);
        Win32Test::TearDown();
    }

    // Each text in the high-contrast black scheme's own colours.
    void expectTheHighContrastBlackColours() const
    {
        const Ink note = inkOf(windowOf(*form->lNote));
        const Ink link = inkOf(windowOf(*form->lLink));
        EXPECT_EQ(note.background, RGB(0, 0, 0)) << std::hex << note.background;
        EXPECT_EQ(link.background, RGB(0, 0, 0)) << std::hex << link.background;
        EXPECT_TRUE(closeTo(note.text, RGB(0xFF, 0xFF, 0xFF))) << std::hex << note.text;
        EXPECT_TRUE(closeTo(link.text, RGB(0xFF, 0xFF, 0))) << std::hex << link.text;
        EXPECT_GE(vcl::contrastRatio(note.text, note.background), vcl::kLeastTextContrast);
        EXPECT_GE(vcl::contrastRatio(link.text, link.background), vcl::kLeastTextContrast);
    }

    static void switchToHighContrastBlack()
    {
        ASSERT_TRUE(SetSysColors(kColors, kIndices, kHighContrastBlack));
        HIGHCONTRASTA contrast { sizeof contrast, HCF_HIGHCONTRASTON, nullptr };
        SystemParametersInfoA(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, SPIF_SENDCHANGE);
        dispatchPending();
    }

private:
    std::vector<COLORREF> saved_;
    HIGHCONTRASTA savedContrast_ {};
};

TEST_F(Win32ColorsTest, DefaultColoursDrawTheDescribedOnes)
{
    const Ink note = inkOf(windowOf(*form->lNote));
    EXPECT_TRUE(closeTo(note.text, RGB(0x80, 0, 0))) << std::hex << note.text;
    const Ink link = inkOf(windowOf(*form->lLink));
    EXPECT_TRUE(closeTo(link.text, RGB(0, 0, 0xFF))) << std::hex << link.text;
    EXPECT_EQ(note.background, GetSysColor(COLOR_BTNFACE));
}

// The system switches while the form is open: the form repaints in the
// scheme's colours without being made again.
TEST_F(Win32ColorsTest, HighContrastWhileOpenDrawsTheSchemesColours)
{
    switchToHighContrastBlack();
    expectTheHighContrastBlackColours();
}

class Win32MadeInHighContrastTest : public Win32ColorsTest {
protected:
    void beforeTheForm() override { switchToHighContrastBlack(); }
};

TEST_F(Win32MadeInHighContrastTest, DrawsTheSchemesColoursFromTheStart)
{
    expectTheHighContrastBlackColours();
}

} // namespace
} // namespace win32test
