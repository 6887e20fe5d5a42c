// The two sliders: clamping, an event on every assignment, the number shown.

#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"

#include <gtest/gtest.h>

TEST(SliderHUDTest, ClampsAndRaisesOnEveryAssignment)
{
    SliderHUD slider;
    slider.setMinimum(0);
    slider.setMaximum(255);
    std::vector<Integer> reported;
    slider.setChangeHandler([&] { reported.push_back(slider.value()); });

    slider.setValue(300);
    slider.setValue(-5);
    slider.setValue(-5); // unchanged, raised all the same
    slider.setValue(128);
    EXPECT_EQ(reported, (std::vector<Integer> { 255, 0, 0, 128 }));

    // A later range does not move the value, the next assignment obeys it.
    slider.setMaximum(100);
    EXPECT_EQ(slider.value(), 128);
    slider.setValue(slider.value());
    EXPECT_EQ(slider.value(), 100);

    // An empty range takes the maximum.
    slider.setMinimum(50);
    slider.setMaximum(10);
    slider.setValue(30);
    EXPECT_EQ(slider.value(), 10);
}

TEST(SliderHUDTest, OpeningAndDragsReportOnlyNewValues)
{
    SliderHUD slider;
    slider.setMinimum(-1);
    slider.setMaximum(120);
    slider.DisplayDeler = 0; // as placed; the opening makes it 1
    int raised = 0;
    slider.setChangeHandler([&] { ++raised; });
    slider.setValue(5);
    bool opened = false;
    slider.setOpenHandler([&] {
        opened = true;
        slider.DisplayDeler = 10;
    });
    slider.open();
    EXPECT_TRUE(opened);
    EXPECT_EQ(slider.lastValue(), -1);
    EXPECT_EQ(slider.DisplayDeler, 10);

    slider.dragTo(5); // differs from the value last reported (-1)
    slider.dragTo(5);
    slider.dragTo(500);
    slider.dragTo(121);
    EXPECT_EQ(slider.value(), 120);
    EXPECT_EQ(raised, 1 + 2);
}

TEST(SliderHUDTest, DisplayedNumber)
{
    struct Case {
        const char* name;
        Integer value;
        Integer divider;
        QString sliderName;
        QString expected;
    };
    const Case cases[] = {
        { "whole", 128, 1, "", "128" },
        { "hundredths", 150, 100, "", "1.5" },
        { "negated tenths", 240, -10, "", "-24" },
        { "thousandths", 6500, 1000, "", "6.5" },
        { "a third", 1, 3, "", "0.3333333" },
        { "off hides the number", 30, 1, "OFF", "" },
        { "off in any case", 30, 1, "Off", "" },
        { "divider 0 shows nothing", 30, 0, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderHUD slider;
        slider.setMinimum(0);
        slider.setMaximum(20000);
        slider.setValue(c.value);
        slider.DisplayDeler = c.divider;
        slider.setSliderName(c.sliderName);
        EXPECT_EQ(slider.displayText(), c.expected);
    }
}

TEST(SliderHUDCenterTest, ShowsDistanceFromHalfTheMaximum)
{
    struct Case {
        const char* name;
        Integer maximum;
        Integer value;
        Integer divider;
        QString expected;
    };
    const Case cases[] = {
        { "middle", 200, 100, 1, "0" },
        { "right of the middle", 200, 150, 1, "50" },
        { "left of the middle", 200, 40, 1, "-60" },
        { "hundredths", 200, 125, 100, "0.25" },
        { "wide range, middle", 2000, 1000, 1, "0" },
        { "wide range, left end", 2000, 0, 10, "-100" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderHUDCenter slider;
        slider.setMaximum(c.maximum);
        slider.setValue(c.value);
        slider.displayDeler = c.divider;
        slider.setSliderName("OFF"); // does not hide the number here
        EXPECT_EQ(slider.displayText(), c.expected);
    }

    SliderHUDCenter opened;
    opened.displayDeler = 100;
    opened.open(); // keeps the divider
    EXPECT_EQ(opened.displayDeler, 100);
}
