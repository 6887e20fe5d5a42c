// After the start-up's registrations every opener the rooms before the
// tools room call is filled, and every window of the catalogue has a view,
// or names what will bring it and has none yet.

#include "app/KivosetApplication.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/tools/WindowCatalogue.h"
#include "ui/kit/WindowViews.h"

#include <gtest/gtest.h>

TEST(WindowCatalogueStartUpTest, EveryOpenerIsFilledAndEveryWindowHasItsView)
{
    KivosetApplication::registerWindowViews();
    WindowCatalogue::install();

    ASSERT_FALSE(WindowOpeners::Slot::all().empty());
    for (const WindowOpeners::Slot* opener : WindowOpeners::Slot::all())
        EXPECT_TRUE(opener->filled()) << opener->name() << " is not filled by any window of the catalogue";

    QStringList names;
    for (const WindowCatalogue::Window& window : WindowCatalogue::windows()) {
        const QString name = QString::fromUtf16(window.className);
        EXPECT_FALSE(names.contains(name)) << qPrintable(name) << " has two rows";
        names << name;
        if (window.viewComesWith)
            EXPECT_FALSE(WindowViews::hasMaker(name))
                << qPrintable(name) << " has a view now: its row says kBuilt";
        else
            EXPECT_TRUE(WindowViews::hasMaker(name)) << qPrintable(name) << " has no view registered";
    }
}
