// The settings sidebar's stack: rows placed edge to edge, inserted and
// removed with the rows behind them moving, expanded and collapsed, sorted,
// spaced, and the scroll extent.

#include "forms/kit/StackView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Row {
    std::unique_ptr<StackViewHeader> header = std::make_unique<StackViewHeader>();
    std::unique_ptr<StackViewContent> content = std::make_unique<StackViewContent>();
};

class StackViewTest : public ::testing::Test {
protected:
    StackViewTest()
    {
        stack.setBounds(0, 0, 280, 518);
        stack.open();
    }
    StackViewItem* add(qint64 headerHeight, qint64 contentHeight, const char* tag = "")
    {
        rows.push_back({});
        Row& r = rows.back();
        r.header->setBounds(0, 0, 280, headerHeight);
        r.content->setBounds(0, 0, 280, contentHeight);
        StackViewItem* item = stack.addView(r.content.get(), r.header.get());
        item->tag = QLatin1String(tag);
        return item;
    }
    QList<qint64> tops() const
    {
        QList<qint64> list;
        for (StackViewItem* item : stack.views())
            list << item->Top();
        return list;
    }
    // The rows outlive the stack, whose end lets go of their controls.
    std::vector<Row> rows;
    StackView stack;
};

} // namespace

TEST_F(StackViewTest, RowsLieEdgeToEdgeAndTheExtentGrowsPastTheStack)
{
    StackViewItem* first = add(44, 100, "G");
    EXPECT_EQ(first->Width(), 280);
    EXPECT_EQ(first->Height(), 44);
    EXPECT_FALSE(first->expanded());
    EXPECT_EQ(first->viewHeader().svItem(), first);
    EXPECT_EQ(first->contentControl().svItem(), first);
    EXPECT_FALSE(first->contentView().visible());
    EXPECT_EQ(stack.documentHeight(), 518);
    for (int i = 0; i < 11; ++i)
        add(44, 100);
    EXPECT_EQ(stack.count(), 12);
    EXPECT_EQ(stack.item(11)->Top(), 11 * 44);
    EXPECT_EQ(stack.documentHeight(), 12 * 44);
    EXPECT_EQ(stack.itemIndex(first), 0);
    EXPECT_EQ(stack.item(12), nullptr);
    EXPECT_EQ(stack.addView(nullptr, rows[0].header.get()), nullptr);
}

TEST_F(StackViewTest, InsertAndRemoveMoveTheRowsBehind)
{
    add(44, 100, "G");
    add(44, 100, "D");
    rows.push_back({});
    rows.back().header->setBounds(0, 0, 280, 30);
    StackViewItem* inserted = stack.insertView(1, rows.back().content.get(), rows.back().header.get());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(tops(), (QList<qint64> { 0, 44, 74 }));
    EXPECT_EQ(stack.insertView(7, rows.back().content.get(), rows.back().header.get()), nullptr);
    stack.removeView(1);
    EXPECT_EQ(tops(), (QList<qint64> { 0, 44 }));
    EXPECT_EQ(stack.item(1)->tag, "D");
    EXPECT_FALSE(stack.removeAll());
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(StackViewTest, ExpandingARowMovesTheRowsBehindAndAutoCollapseCloses)
{
    StackViewItem* a = add(44, 100);
    StackViewItem* b = add(44, 60);
    add(44, 60);
    QList<StackViewItem*> resized;
    stack.itemResized = [&](StackViewItem& item) { resized << &item; };
    a->setExpanded(true);
    EXPECT_TRUE(a->expanded());
    EXPECT_TRUE(a->contentView().visible());
    EXPECT_EQ(a->Height(), 144);
    EXPECT_EQ(tops(), (QList<qint64> { 0, 144, 188 }));
    a->setExpanded(true); // already so: nothing
    EXPECT_EQ(resized.size(), 1);

    stack.setAutoCollapase(true); // collapses everything
    EXPECT_FALSE(a->expanded());
    EXPECT_EQ(tops(), (QList<qint64> { 0, 44, 88 }));
    b->setExpanded(true);
    a->setExpanded(true); // b closes first
    EXPECT_FALSE(b->expanded());
    EXPECT_TRUE(a->expanded());
    EXPECT_EQ(tops(), (QList<qint64> { 0, 144, 188 }));
    stack.expandAll(); // refused while auto-collapsing
    EXPECT_FALSE(b->expanded());
}

TEST_F(StackViewTest, SortAndSpacing)
{
    add(44, 10, "X");
    add(60, 10, "Y");
    add(44, 10, "Z");
    QStringList keys { "b", "a", "c" };
    stack.sort(keys, false);
    EXPECT_EQ(keys, (QStringList { "a", "b", "c" }));
    EXPECT_EQ(stack.item(0)->tag, "Y");
    EXPECT_EQ(tops(), (QList<qint64> { 0, 60, 104 }));
    QStringList two { "a", "b" };
    stack.sort(two, true);
    EXPECT_EQ(stack.item(0)->tag, "Y");
    EXPECT_EQ(two, (QStringList { "a", "b" }));
    QStringList again { "a", "b", "c" };
    stack.sort(again, true);
    EXPECT_EQ(stack.item(0)->tag, "Z");
    EXPECT_EQ(tops(), (QList<qint64> { 0, 44, 88 }));

    stack.setItemSpacing(4);
    EXPECT_EQ(tops(), (QList<qint64> { 0, 48, 96 }));
    stack.setItemSpacing(10);
    EXPECT_EQ(tops(), (QList<qint64> { 0, 54, 108 }));
    stack.setItemSpacing(-5);
    EXPECT_EQ(stack.itemSpacing(), 0);
    stack.sizeToFit();
    EXPECT_EQ(stack.Width(), 280);
    EXPECT_EQ(stack.Height(), 88 + 60); // Y, the tall row, is last
}

TEST_F(StackViewTest, ResizingKeepsRowsAsWideAsTheStack)
{
    StackViewItem* a = add(44, 100);
    stack.resize(300, 600);
    EXPECT_EQ(a->Width(), 300);
    EXPECT_EQ(a->viewHeader().Width(), 300);
    EXPECT_EQ(stack.documentHeight(), 600);
}
