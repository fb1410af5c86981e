// The colours the window's texts are drawn in: as described wherever they
// can be read against the background, the desktop's own where they could
// not, and again as the desktop's colours change while the window is open.

#include "LookupWindowTest.h"
#include "vcl/Contrast.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using fakews::peerOf;
using vcl::rgb;
using vcl::TColor;
using vcl::TColorScheme;
using vcl::TTextRole;

// The default light scheme (Qt's and Windows' button face), KDE's Breeze
// Dark, and Windows' high-contrast black and white schemes.
const TColorScheme kLight { rgb(0xEF, 0xEF, 0xEF), vcl::clBlack, rgb(0x00, 0x00, 0xFF), false };
const TColorScheme kBreezeDark { rgb(0x31, 0x36, 0x3B), rgb(0xFC, 0xFC, 0xFC),
    rgb(0x1D, 0x99, 0xF3), false };
const TColorScheme kHighContrastBlack { rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), rgb(0xFF, 0xFF, 0),
    true };
const TColorScheme kHighContrastWhite { rgb(0xFF, 0xFF, 0xFF), rgb(0, 0, 0), rgb(0, 0, 0x9F),
    true };

TEST(ContrastTest, RatiosFollowRelativeLuminance)
{
    EXPECT_NEAR(vcl::contrastRatio(vcl::clBlack, rgb(0xFF, 0xFF, 0xFF)), 21.0, 1e-9);
    EXPECT_NEAR(vcl::contrastRatio(rgb(0x80, 0x80, 0x80), rgb(0x80, 0x80, 0x80)), 1.0, 1e-9);
    // Either way round.
    EXPECT_NEAR(vcl::contrastRatio(rgb(0xEF, 0xEF, 0xEF), vcl::clBlack), 18.26, 0.01);
    EXPECT_NEAR(vcl::contrastRatio(vcl::clBlack, rgb(0x31, 0x36, 0x3B)), 1.72, 0.01);
    EXPECT_NEAR(vcl::contrastRatio(vcl::clMaroon, rgb(0x31, 0x36, 0x3B)), 1.11, 0.01);
}

struct DrawnCase {
    const char* name;
    TColor described;
    TTextRole role;
    TColorScheme scheme;
    TColor drawn;
};

class DrawnColorTest : public testing::TestWithParam<DrawnCase> { };

TEST_P(DrawnColorTest, AsDescribedWhereReadElseTheSchemes)
{
    const DrawnCase& c = GetParam();
    EXPECT_EQ(vcl::drawnTextColor(c.described, c.role, c.scheme), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Schemes, DrawnColorTest,
    testing::Values(
        // Read on the light scheme: each as described.
        DrawnCase { "BlackOnLight", vcl::clBlack, TTextRole::text, kLight, vcl::clBlack },
        DrawnCase { "MaroonOnLight", vcl::clMaroon, TTextRole::text, kLight, vcl::clMaroon },
        DrawnCase { "BlueLinkOnLight", vcl::clBlue, TTextRole::link, kLight, vcl::clBlue },
        // Unread on a dark one: the window text, and for the link its own
        // colour where that reads (it does not on Breeze Dark: 4.0:1).
        DrawnCase {
            "BlackOnDark", vcl::clBlack, TTextRole::text, kBreezeDark, kBreezeDark.windowText },
        DrawnCase {
            "MaroonOnDark", vcl::clMaroon, TTextRole::text, kBreezeDark, kBreezeDark.windowText },
        DrawnCase {
            "BlueLinkOnDark", vcl::clBlue, TTextRole::link, kBreezeDark, kBreezeDark.windowText },
        DrawnCase { "BlueLinkOnDarkWithAReadLinkColour", vcl::clBlue, TTextRole::link,
            TColorScheme {
                kBreezeDark.background, kBreezeDark.windowText, rgb(0x80, 0xC0, 0xFF), false },
            rgb(0x80, 0xC0, 0xFF) },
        // A text that is no link never takes the link colour.
        DrawnCase {
            "BlueTextOnDark", vcl::clBlue, TTextRole::text, kBreezeDark, kBreezeDark.windowText },
        // High contrast: the scheme's colours, even where the described one
        // would read.
        DrawnCase { "BlackOnHighContrastBlack", vcl::clBlack, TTextRole::text, kHighContrastBlack,
            kHighContrastBlack.windowText },
        DrawnCase { "BlueLinkOnHighContrastBlack", vcl::clBlue, TTextRole::link, kHighContrastBlack,
            kHighContrastBlack.link },
        DrawnCase { "BlackOnHighContrastWhite", vcl::clBlack, TTextRole::text, kHighContrastWhite,
            kHighContrastWhite.windowText },
        DrawnCase { "BlueLinkOnHighContrastWhite", vcl::clBlue, TTextRole::link, kHighContrastWhite,
            kHighContrastWhite.link },
        DrawnCase { "UnreadLinkColourOnHighContrast", vcl::clBlue, TTextRole::link,
            TColorScheme { rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), rgb(0, 0, 0x80), true },
            rgb(0xFF, 0xFF, 0xFF) },
        // A system colour is the scheme's already, and stays.
        DrawnCase { "SystemColourOnDark", vcl::clWindowText, TTextRole::text, kBreezeDark,
            vcl::clWindowText },
        DrawnCase { "SystemColourOnHighContrast", vcl::clWindowText, TTextRole::text,
            kHighContrastBlack, vcl::clWindowText }),
    [](const testing::TestParamInfo<DrawnCase>& param) { return std::string(param.param.name); });

class WindowColorsTest : public coretest::LookupWindowTest {
protected:
    [[nodiscard]] TColor drawn(const std::string& label)
    {
        return peerOf(component<vcl::TLabel>(label)).font.color;
    }
};

// The window's four coloured texts on the light scheme, then on a dark one
// as the desktop switches while the window is open, and back. The fields
// and buttons keep the system's colour throughout; the properties keep the
// described colours.
TEST_F(WindowColorsTest, FollowTheDesktopsScheme)
{
    fake.colors = kLight;
    showWindow();
    EXPECT_EQ(drawn("Label1"), vcl::clBlack);
    EXPECT_EQ(drawn("Label2"), vcl::clBlack);
    EXPECT_EQ(drawn("Label3"), vcl::clMaroon);
    EXPECT_EQ(drawn("LWEB"), vcl::clBlue);

    fake.changeColors(*form, kBreezeDark);
    for (const char* label : { "Label1", "Label2", "Label3", "LWEB" })
        EXPECT_EQ(drawn(label), kBreezeDark.windowText) << label;
    EXPECT_EQ(peerOf(*txtIP).font.color, vcl::clWindowText);
    EXPECT_EQ(peerOf(*bIP).font.color, vcl::clWindowText);
    EXPECT_EQ(component<vcl::TLabel>("Label3").font().color, vcl::clMaroon);

    fake.changeColors(*form, kHighContrastBlack);
    EXPECT_EQ(drawn("Label1"), kHighContrastBlack.windowText);
    EXPECT_EQ(drawn("LWEB"), kHighContrastBlack.link);

    fake.changeColors(*form, kLight);
    EXPECT_EQ(drawn("Label3"), vcl::clMaroon);
    EXPECT_EQ(drawn("LWEB"), vcl::clBlue);
}

// Made on a dark scheme, the window draws its texts readably from the start.
TEST_F(WindowColorsTest, MadeOnADarkScheme)
{
    fake.colors = kBreezeDark;
    showWindow();
    EXPECT_EQ(drawn("Label1"), kBreezeDark.windowText);
    EXPECT_EQ(drawn("LWEB"), kBreezeDark.windowText);
}

} // namespace
