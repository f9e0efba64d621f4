/*
 * Tests the resource registry, a table keyed by numeric id that holds texts, combo lists keyed by
 * dialog and control, images, icons, dialog templates, menus, toolbars and accelerators. The cases
 * cover lookups of missing ids, replacement by later registration, the two-part combo key, storage
 * of nested menus, clearing, and readers on several threads while entries are added.
 */
#include "framework/resources/CResourceRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(CResourceRegistry, MissingIdsGiveEmptyValues)
{
    CResourceRegistry registry;
    registry.AddString(1, QStringLiteral("one"));
    registry.AddComboList(105, 5018, {QStringLiteral("DEFAULT")});

    // A missing text is null. HasString is the way to tell it apart from a registered empty text,
    // as checked below.
    EXPECT_TRUE(registry.GetString(2).isNull());
    EXPECT_FALSE(registry.HasString(2));
    EXPECT_TRUE(registry.GetComboList(105, 5019).isEmpty());
    EXPECT_TRUE(registry.GetComboList(106, 5018).isEmpty());
    EXPECT_TRUE(registry.GetImagePath(113).isEmpty());
    EXPECT_TRUE(registry.GetIconPath(116).isEmpty());
    EXPECT_TRUE(registry.GetDialogTemplatePath(183).isEmpty());
    EXPECT_FALSE(registry.HasDialogTemplate(183));
    EXPECT_TRUE(registry.GetMenu(116).isEmpty());
    EXPECT_FALSE(registry.HasMenu(116));
    // A missing toolbar comes back as one that is not valid, not as an error.
    EXPECT_FALSE(registry.GetToolbar(113).IsValid());
    EXPECT_TRUE(registry.GetAccelerators(116).isEmpty());
}

TEST(CResourceRegistry, LaterRegistrationReplacesEarlier)
{
    CResourceRegistry registry;
    registry.AddString(2000, QStringLiteral("first"));
    // AddStrings replaces id 2000 entry by entry. Registering 2001 again with an empty text keeps
    // it counted, so the count stays 2.
    registry.AddStrings({{2000, QStringLiteral("second")}, {2001, QStringLiteral("other")}});
    registry.AddString(2001, QString());    // an empty text is a registered text
    registry.AddComboList(126, 1004, {QStringLiteral("a")});
    registry.AddComboList(126, 1004, {QStringLiteral("Classic"), QStringLiteral("Rapid")});
    registry.AddToolbar(SToolbar{113, 16, 16, {57600}, QStringLiteral(":/a.png")});
    registry.AddToolbar(SToolbar{113, 16, 15, {57600, 0, 57601}, QStringLiteral(":/b.png")});
    registry.AddToolbar(SToolbar{0, 16, 16, {1}, {}});  // no id: ignored

    EXPECT_EQ(registry.GetString(2000), QStringLiteral("second"));
    EXPECT_TRUE(registry.HasString(2001));
    EXPECT_TRUE(registry.GetString(2001).isEmpty());
    EXPECT_EQ(registry.StringCount(), 2);
    EXPECT_EQ(registry.GetComboList(126, 1004), (QStringList{QStringLiteral("Classic"), QStringLiteral("Rapid")}));
    const SToolbar toolbar = registry.GetToolbar(113);
    EXPECT_EQ(toolbar.buttonHeight, 15);
    EXPECT_EQ(toolbar.imagePath, QStringLiteral(":/b.png"));
    // ImageCount is 2 for three button ids, because the 0 in the list does not count.
    EXPECT_EQ(toolbar.ImageCount(), 2);
    EXPECT_FALSE(registry.GetToolbar(0).IsValid());
}

TEST(CResourceRegistry, ComboListsAreKeyedByDialogAndControl)
{
    CResourceRegistry registry;
    const QStringList titles{QString(), QStringLiteral("bk"), QStringLiteral("V")};
    registry.AddComboList(5053, 5095, titles);
    registry.AddComboList(5053, 5096, titles);
    registry.AddComboList(126, 5095, {QStringLiteral("Swiss")});
    registry.AddComboList(126, 1132, {QStringLiteral("Swiss"), QStringLiteral("Round Robin")});

    EXPECT_EQ(registry.GetComboList(5053, 5095), titles);
    EXPECT_EQ(registry.GetComboList(5053, 5095).at(0), QString());   // the empty item keeps its place
    EXPECT_EQ(registry.GetComboList(126, 5095), QStringList{QStringLiteral("Swiss")});
    // Control ids come back in ascending order for each dialog, whatever the order of
    // registration: 1132 comes before 5095 for dialog 126. A control id used as a dialog id finds
    // nothing.
    EXPECT_EQ(registry.GetComboControls(5053), (QList<int>{5095, 5096}));
    EXPECT_EQ(registry.GetComboControls(126), (QList<int>{1132, 5095}));
    EXPECT_TRUE(registry.GetComboControls(5095).isEmpty());
}

TEST(CResourceRegistry, HoldsMenusToolbarsAndAcceleratorsAsGiven)
{
    CResourceRegistry registry;
    const QList<SMenuItem> menu{
        SMenuItem::Popup(QStringLiteral("&File"),
                         {SMenuItem::Item(57600, QStringLiteral("&New\tCtrl+N")), SMenuItem::Separator(),
                          SMenuItem::Item(57616, QStringLiteral("Recent File"), true)}),
        SMenuItem::Popup(QStringLiteral("Internet"), {SMenuItem::Item(32804, QStringLiteral("Lidraughts LIVE"), false,
                                                                      true)}),
    };
    registry.AddMenu(119, menu);
    // Both accelerators for the one command are kept.
    registry.AddAccelerators(116, {{57634, QStringLiteral("Ctrl+C")}, {57634, QStringLiteral("Ctrl+Insert")}});
    registry.AddImage(116, QStringLiteral(":/bitmaps/116.png"));
    registry.AddIcon(116, QStringLiteral(":/icons/116.png"));

    const QList<SMenuItem> stored = registry.GetMenu(119);
    // The menu compares equal as a whole. The field checks below pin down the flags: Popup and
    // Separator are not commands, the third argument of Item sets grayed, and the fourth sets
    // checked.
    ASSERT_EQ(stored, menu);
    EXPECT_TRUE(stored.at(0).IsPopup());
    EXPECT_EQ(stored.at(0).commandId, 0);
    EXPECT_FALSE(stored.at(0).children.at(0).IsPopup());
    EXPECT_TRUE(stored.at(0).children.at(1).separator);
    EXPECT_FALSE(stored.at(0).children.at(1).IsPopup());
    EXPECT_TRUE(stored.at(0).children.at(2).grayed);
    EXPECT_TRUE(stored.at(1).children.at(0).checked);
    EXPECT_EQ(registry.GetAccelerators(116).size(), 2);
    // One id, two resources of different kinds.
    EXPECT_EQ(registry.GetImagePath(116), QStringLiteral(":/bitmaps/116.png"));
    EXPECT_EQ(registry.GetIconPath(116), QStringLiteral(":/icons/116.png"));
}

TEST(CResourceRegistry, ClearForgetsEverythingAndTheLoadedFlag)
{
    CResourceRegistry registry;
    EXPECT_FALSE(registry.IsLoaded());
    registry.AddString(1, QStringLiteral("x"));
    registry.AddDialogTemplate(183, QStringLiteral(":/dialogs/183.ui"));
    registry.SetLoaded(true);
    EXPECT_TRUE(registry.IsLoaded());
    EXPECT_EQ(registry.GetDialogTemplateIds(), QList<int>{183});

    registry.Clear();
    EXPECT_FALSE(registry.IsLoaded());
    EXPECT_FALSE(registry.HasString(1));
    EXPECT_TRUE(registry.GetDialogTemplateIds().isEmpty());
    // Instance() hands out one shared registry, unlike the local ones these tests build.
    EXPECT_EQ(&CResourceRegistry::Instance(), &CResourceRegistry::Instance());
}

// Readers on several threads while the table is being filled: every text read is either
// missing or complete, never torn or wrong.
TEST(CResourceRegistry, ConcurrentReadsSeeWholeEntries)
{
    CResourceRegistry registry;
    constexpr int kCount = 2000;
    auto textOf = [](int id) { return QStringLiteral("string number %1").arg(id); };

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> seen{0};
    std::vector<std::thread> readers;
    // Four readers start before any writes. Each steps ids by 7 from its own start, so they cover
    // the table in different orders, and each also calls the combo list and id list lookups so
    // those contend on the same tables.
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            int id = t;
            while (!stop.load()) {
                id = (id + 7) % kCount;
                const QString text = registry.GetString(id);
                // An empty text means the id is not yet added. Anything else must equal the full
                // text for that id.
                if (!text.isEmpty()) {
                    ++seen;
                    if (text != textOf(id)) {
                        ++wrong;
                    }
                }
                registry.GetComboList(1, id);
                registry.GetStringIds();
            }
        });
    }
    // One combo list every 100 ids gives the readers some combo hits as well.
    for (int id = 0; id < kCount; ++id) {
        registry.AddString(id, textOf(id));
        if (id % 100 == 0) {
            registry.AddComboList(1, id, {textOf(id)});
        }
    }
    // Let the readers run over the full table too.
    while (seen.load() < 5000) {
        std::this_thread::yield();
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // Each id from 0 to 1999 was added once, so the count is exactly 2000.
    EXPECT_EQ(registry.StringCount(), kCount);
}
