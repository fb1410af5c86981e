// The lookup window on displays of other densities: the window font is
// scaled by the density, and when the height of "0" in it differs from the
// described 13 pixels, every control's bounds and own font and the client
// size are scaled by that height over 13. The screen position is not.

#include "LookupWindowTest.h"
#include "vcl/Density.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using fakews::peerOf;

struct DensityCase {
    const char* name;
    int pixelsPerInch;
    int measuredTextHeight; // what the display measures "0" at
    int windowFontHeight; // the window font's height there
    int scaleBy; // the text height the design values are scaled to
};

class DensityTest : public coretest::LookupWindowTest,
                    public testing::WithParamInterface<DensityCase> {
protected:
    void SetUp() override
    {
        fake.pixelsPerInch = GetParam().pixelsPerInch;
        fake.textHeight = GetParam().measuredTextHeight;
        showWindow();
    }

    // A design value times the measured over the described text height of
    // 13, rounded to the nearest pixel, halves away from zero.
    [[nodiscard]] int scaled(int design) const
    {
        return static_cast<int>(std::lround(design * GetParam().scaleBy / 13.0));
    }
};

TEST_P(DensityTest, WindowFontAndClientArea)
{
    EXPECT_EQ(form->font().height, GetParam().windowFontHeight);
    if (GetParam().pixelsPerInch != vcl::kDesignPixelsPerInch) {
        ASSERT_FALSE(peerOf(*form).measuredFonts.empty());
        EXPECT_EQ(peerOf(*form).measuredFonts.back(), form->font()) << "measured in another font";
    }
    const fakews::FakeForm& window = peerOf(*form);
    EXPECT_EQ(window.clientSize, (vcl::TSize { scaled(357), scaled(195) }));
    EXPECT_EQ(form->clientWidth(), scaled(357));
    EXPECT_EQ(form->clientHeight(), scaled(195));
    EXPECT_EQ(window.left, 251);
    EXPECT_EQ(window.top, 195);
}

// The controls with their described bounds and own font height. The labels
// that size themselves keep their corner and take the size of their text.
struct Design {
    const char* name;
    vcl::TRect bounds;
    int fontHeight;
    bool autoSize = false;
};

TEST_P(DensityTest, ControlsAndTheirFonts)
{
    const Design designs[] = {
        { "Label1", { 8, 8, 183, 15 }, -13, true },
        { "txtIP", { 8, 32, 233, 21 }, -11 },
        { "bNombre", { 245, 32, 106, 25 }, -13 },
        { "Label2", { 8, 76, 82, 15 }, -13, true },
        { "txtNombre", { 8, 96, 233, 24 }, -13 },
        { "bIP", { 245, 96, 106, 25 }, -13 },
        { "Label3", { 87, 143, 178, 15 }, -11, true },
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        const auto& control = component<vcl::TControl>(design.name);
        const vcl::TRect at = control.bounds();
        EXPECT_EQ(at.left, scaled(design.bounds.left));
        EXPECT_EQ(at.top, scaled(design.bounds.top));
        EXPECT_EQ(control.font().height, scaled(design.fontHeight));
        if (design.autoSize) {
            const vcl::TSize text = fakews::FakeLabel::extentOf(control.caption(), control.font());
            EXPECT_EQ(at.width, text.width);
            EXPECT_EQ(at.height, text.height);
        } else {
            EXPECT_EQ(at.width, scaled(design.bounds.width));
            EXPECT_EQ(at.height, scaled(design.bounds.height));
        }
    }
    // What the native controls were last given.
    EXPECT_EQ(peerOf(*txtIP).bounds, txtIP->bounds());
    EXPECT_EQ(peerOf(*txtIP).font, txtIP->font());
    EXPECT_EQ(peerOf(*bIP).bounds, bIP->bounds());
    EXPECT_EQ(
        peerOf(component<vcl::TLabel>("Label1")).bounds, component<vcl::TLabel>("Label1").bounds());
}

TEST_P(DensityTest, LinkSpansTheBottomOfTheClientArea)
{
    const vcl::TRect expected { 0, scaled(195) - scaled(18), scaled(357), scaled(18) };
    EXPECT_EQ(LWEB->bounds(), expected);
    EXPECT_EQ(peerOf(*LWEB).bounds, expected);
    EXPECT_EQ(LWEB->font().height, scaled(-11));
}

INSTANTIATE_TEST_SUITE_P(Density, DensityTest,
    testing::Values(
        // At the described density nothing is scaled, whatever the text
        // height would be.
        DensityCase { "At96", 96, 16, -11, 13 }, DensityCase { "At120", 120, 16, -14, 16 },
        // The font is scaled, but "0" is as tall as described: the design
        // values stay.
        DensityCase { "At120SameTextHeight", 120, 13, -14, 13 },
        DensityCase { "At144", 144, 20, -17, 20 }),
    [](const testing::TestParamInfo<DensityCase>& row) { return row.param.name; });

TEST(DensityArithmetic, MulDivRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(vcl::mulDiv(1, 1, 2), 1);
    EXPECT_EQ(vcl::mulDiv(3, 1, 2), 2);
    EXPECT_EQ(vcl::mulDiv(-1, 1, 2), -1);
    EXPECT_EQ(vcl::mulDiv(-3, 1, 2), -2);
    EXPECT_EQ(vcl::mulDiv(10, 1, 3), 3);
    EXPECT_EQ(vcl::mulDiv(-10, 1, 3), -3);
    // Font heights are stored negative: they scale as their sizes do.
    EXPECT_EQ(vcl::mulDiv(-13, 16, 13), -16);
    EXPECT_EQ(vcl::mulDiv(-11, 16, 13), -vcl::mulDiv(11, 16, 13));
    // No overflow on the way.
    EXPECT_EQ(vcl::mulDiv(1 << 30, 4, 8), 1 << 29);
}

TEST(DensityArithmetic, FontAndTextHeightScaling)
{
    // At the design density nothing changes.
    EXPECT_EQ(vcl::pointsToPixels(8), 11);
    EXPECT_EQ(vcl::pointsToPixels(10), 13);
    EXPECT_EQ(vcl::scaledFontPixels(11, 96), 11);
    EXPECT_EQ(vcl::mulDiv(357, 13, 13), 357);
    // At 120 pixels per inch an 8-point font is 13 pixels: 11 is scaled.
    EXPECT_EQ(vcl::pointsToPixels(8, 120), 13);
    EXPECT_EQ(vcl::scaledFontPixels(11, 120), 14);
    // A stored height that already is 8 points at the density stays.
    EXPECT_EQ(vcl::scaledFontPixels(13, 120), 13);
    EXPECT_EQ(vcl::scaledFontPixels(11, 144), 17);
    EXPECT_EQ(vcl::scaledFontPixels(16, 144), 16);
    // From a form described at another density.
    EXPECT_EQ(vcl::scaledFontPixels(14, 96, 120), 11);
    // Measured text height 16: every design value times 16 / 13, rounded.
    EXPECT_EQ(vcl::mulDiv(357, 16, 13), 439);
    EXPECT_EQ(vcl::mulDiv(195, 16, 13), 240);
    EXPECT_EQ(vcl::mulDiv(18, 16, 13), 22);
    EXPECT_EQ(vcl::mulDiv(0, 16, 13), 0);
}

} // namespace
