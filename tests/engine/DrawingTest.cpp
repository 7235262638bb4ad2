/*
 * Draws small scenes and compares pixel colours, batch and vertex counts, label sizes and reported
 * errors with expected values. Scenes come from inline XML through show(), from a layout file
 * through open(), or from nodes made with add(). colorsAt() reads the picture that capture()
 * gives, while verticesDrawn() looks only at the recorded batches. The sheet tests write texture
 * archives into the scratch folder, which is one of the search folders, and then load, release and
 * replace them in a set order.
 */
#include "engine/render/Label.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/storage/TextureArchive.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/RadioButton.hpp"
#include "tests/engine/EngineStage.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Drawing : EngineStage {
    /// The colour on screen at each of the points, as 0xrrggbb.
    static std::vector<int> colorsAt(const std::vector<Point>& points) {
        const Image image = capture();
        const float density = image.height / windowSize().height;
        std::vector<int> colors;
        for (const Point point : points) {
            // Points count upwards from the bottom, while the rows of the image start at the top,
            // hence the flip. With an image 640 pixels high for a window of 320 points the density
            // is 2, and a point at y 25 reads row 640 - 1 - 50 = 589. Points must lie inside the
            // window: y 320 would give row -1.
            const int row = image.height - 1 - static_cast<int>(point.y * density);
            const auto* pixel = &image.pixels[4 * (row * image.width + static_cast<int>(point.x * density))];
            colors.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
        return colors;
    }

    static std::size_t verticesDrawn() {
        std::size_t count = 0;
        for (const Canvas::Batch& batch : director().record().batches())
            count += batch.vertices.size();
        return count;
    }
};

TEST_F(Drawing, BatchingKeepsTheOrderOfWhatOverlaps) {
    show(R"(
        <Node>
          <ColorLayer size="100 100" color="#ff0000"/>
          <Sprite frame="white.png" anchor="0" pos="50 0" size="100 100" color="#00ff00"/>
          <ColorLayer pos="200 0" size="50 50" color="#ffffff" opacity="51"/>
          <ColorLayer pos="75 0" size="100 50" color="#0000ff"/>
          <Sprite frame="white.png" pos="10 90" color="#00ff00" additive="true"/>
        </Node>)");
    // At x 90 red, green and blue all overlap, and the last one added must win. White at opacity
    // 51 of 255 is a fifth of white over black, so each channel is 51, or 0x33. At 10, 90 the
    // additive green keeps the red beneath it, which gives 0xffff00.
    EXPECT_THAT(colorsAt({{25, 25}, {60, 25}, {90, 25}, {225, 25}, {10, 90}}),
                ElementsAre(0xff0000, 0x00ff00, 0x0000ff, 0x333333, 0xffff00));
    // Five nodes must fit into three batches, so some of them share one, while the colours above
    // prove that the overlaps still come out in order.
    EXPECT_EQ(director().record().batches().size(), 3U);
}

TEST_F(Drawing, CirclesScrollAreasAndTimersCutTheirPictures) {
    show(R"(
        <Node>
          <ClippingNode size="100 100"><ColorLayer size="200 100"/></ClippingNode>
          <ClippingNode pos="0 200" size="100 100"><ColorLayer pos="0 -200" size="100 300" color="#ff0000"/></ClippingNode>
          <ScrollView pos="200 0" size="50 50"><ColorLayer size="100 100"/></ScrollView>
          <ProgressTimer frame="white.png" pos="350 50" size="100 100" kind="radial" percentage="25"/>
          <ProgressTimer frame="white.png" pos="350 200" size="100 100" percentage="30"/>
        </Node>)");
    constexpr int White = 0xffffff;
    // The corner at 5, 5 lies about 64 points from the middle of a circle whose radius is 50. The
    // red layer would reach down to the bottom of the window, so white at 50, 50 also proves that
    // the second circle cuts it.
    EXPECT_THAT(colorsAt({{50, 50}, {5, 5}, {150, 50}, {50, 250}}), ElementsAre(White, 0, 0, 0xff0000));
    EXPECT_THAT(colorsAt({{225, 25}, {275, 25}, {225, 75}}), ElementsAre(White, 0, 0));
    // A quarter of the radial timer is its upper right one; the lower right and the upper left
    // stay black.
    EXPECT_THAT(colorsAt({{375, 75}, {375, 25}, {325, 75}}), ElementsAre(White, 0, 0));
    // The bar is 100 wide around x 350, so it starts at 300, and 30 percent of it ends at 330.
    EXPECT_THAT(colorsAt({{325, 200}, {335, 200}}), ElementsAre(White, 0));
}

TEST_F(Drawing, AFrameLikeTheLastIsNotDrawnAgain) {
    Label* label = add<Label>("Sâm lốc");
    label->setPosition({100, 100});
    EXPECT_TRUE(director().draw());
    frame();
    EXPECT_FALSE(director().draw());
    label->setText("Mậu binh");
    EXPECT_TRUE(director().draw());
}

TEST_F(Drawing, ALongListCostsNoMoreThanAShortOne) {
    auto* list = add<ListView>();
    list->setSize({100, 100});
    const auto costOf = [&](int count) {
        std::vector<Node*> rows(count);
        // Rows that are all alike make the vertex count depend only on how many of them are drawn.
        std::ranges::generate(rows, [] { return make<Label>("Bàn"); });
        list->setItems(rows);
        return verticesDrawn();
    };
    // Ten rows must already overfill the 100 points of the list, or 400 rows would draw more.
    const std::size_t few = costOf(10);
    // Without this a list that draws nothing would pass, since zero equals zero.
    EXPECT_GT(few, 0U);
    EXPECT_EQ(costOf(400), few);
}

TEST_F(Drawing, TextWrapsOrShrinksToItsWidthAndSurvivesAnyBytes) {
    Label* label = add<Label>("Bạn vui lòng đợi hết ván để nhận tiền thắng!");
    const Size oneLine = label->size();
    // A maximum width scales the text down, so half the width gives half the height. Zero takes
    // the limit away again.
    label->setMaxWidth(oneLine.width / 2);
    EXPECT_NEAR(label->size().height, oneLine.height / 2, 0.01);
    label->setMaxWidth(0);
    // A line limited to 0.7 of its width needs about 1.4 lines, which makes two.
    label->setWrapWidth(oneLine.width * 0.7f);
    EXPECT_NEAR(label->size().height, oneLine.height * 2, 0.01);

    label->setWrapWidth(0);
    // A million wide letters, a million bytes that are not valid UTF-8, and three bytes with a
    // zero in the middle, whose length is given because the text would otherwise end at the zero.
    // Nothing is compared: the test passes if layout and drawing get through.
    for (const std::string& text :
         {std::string(1 << 20, 'W'), std::string(1 << 20, '\x80'), std::string("\xff\0\xc3", 3)}) {
        label->setText(text);
        capture();
    }
}

TEST_F(Drawing, AMissingSheetOrFontIsNamedOnceAndLoadingGoesOn) {
    std::string loaded;
    // The callback runs for the absent sheet too, so whoever waits for it is not left hanging.
    // Both callbacks write to a local string and have to run before the test returns, which the
    // wait below allows for.
    textures::loadInBackground("absent.tex", [&] { loaded += "absent "; });
    textures::loadInBackground("icons.tex", [&] { loaded += "icons"; });
    add<Label>("text", "absent-font");
    wait(0.1f);
    EXPECT_EQ(loaded, "absent icons");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.tex"), HasSubstr("absent-font.ttf")));
}

TEST_F(Drawing, ASheetThatNoNodeUsesIsLetGoAndReadAgainWhenShown) {
    // EngineStage gives the texture cache this same key, so the archives written here can be read
    // back.
    const ArchiveKey key = platform::readShippedSettings().textureKey;
    // Each call replaces the file with 2 by 2 opaque pixels of one colour, so the colour on screen
    // tells which version was read.
    const auto pack = [&](std::uint8_t red, std::uint8_t green) {
        EXPECT_TRUE(writeTextureArchive(
            {2, 2, {red, green, 0, 255, red, green, 0, 255, red, green, 0, 255, red, green, 0, 255}},
            scratch.path("plain.tex"), key));
    };
    pack(255, 0);
    frames::add("plain.png", make<SpriteFrame>(textures::load("plain.tex"), 1));
    const auto showPlain = [&] {
        auto* sprite = add<Sprite>("plain.png");
        sprite->setSize({50, 50});
        sprite->setPosition({25, 25});
        return sprite;
    };

    Sprite* shown = showPlain();
    EXPECT_THAT(colorsAt({{25, 25}}), ElementsAre(0xff0000));
    // An update of the file shows only where the sheet is read again.
    pack(0, 255);
    // A sprite still uses the sheet, so it stays loaded and red although the file now holds green.
    frames::releaseUnused();
    EXPECT_THAT(colorsAt({{25, 25}}), ElementsAre(0xff0000));

    // The frames that showed it go too.
    shown->removeFromParent();
    frame();
    director().draw();
    // With its last user gone the sheet is dropped, while plain.png stays registered, so the next
    // sprite makes the engine read the green file.
    frames::releaseUnused();
    showPlain();
    EXPECT_THAT(colorsAt({{25, 25}}), ElementsAre(0x00ff00));
}

TEST_F(Drawing, ASheetLetGoBeforeItWasShownIsReadAgainAndAnUpdateOfAnotherSizeIsNamed) {
    const ArchiveKey key = platform::readShippedSettings().textureKey;
    ASSERT_TRUE(writeTextureArchive({1, 1, {0, 0, 255, 255}}, scratch.path("later.tex"), key));
    textures::loadInBackground("later.tex", [] {});
    wait(0.1f);
    frames::add("later.png", make<SpriteFrame>(textures::load("later.tex"), 1));
    // A second frame of the same sheet, kept unshown until the file has changed.
    frames::add("again.png", make<SpriteFrame>(textures::load("later.tex"), 1));
    // Released before a node has shown it, the sheet must be read again as soon as later.png
    // appears.
    frames::releaseUnused();

    auto* sprite = add<Sprite>("later.png");
    sprite->setSize({50, 50});
    sprite->setPosition({25, 25});
    EXPECT_THAT(colorsAt({{25, 25}}), ElementsAre(0x0000ff));

    sprite->removeFromParent();
    frame();
    director().draw();
    frames::releaseUnused();
    // The frames were made for a sheet of 1 by 1, and the file now holds 2 by 2 pixels, 16 bytes
    // at 4 each. Showing again.png forces a new read, which notices the change.
    ASSERT_TRUE(
        writeTextureArchive({2, 2, std::vector<std::uint8_t>(16, 255)}, scratch.path("later.tex"), key));
    add<Sprite>("again.png");
    capture();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("later.tex: the texture archive was replaced")));
}

TEST_F(Drawing, TheGalleryShowsEveryKindOfNode) {
    // The sheets and the ListView loader come before open(), since a layout fails on a frame or a
    // class that it does not know.
    for (const std::string sheet :
         {"avatar", "backgrounds", "buttons", "icons", "particles", "splash", "texts"})
        frames::addList(sheet + ".plist");
    layout::registerLoader("ListView", make<ListView>);
    scene->addChild(open("Gallery"));

    auto* group = add<RadioGroup>();
    // The button is placed at z order -1 to lie beneath what the cell already holds. The scene
    // tree and the group are separate: addChild() puts the button on screen, addButton() lets the
    // group follow which one is selected.
    for (Node* cell : findAll("choice")) {
        auto* button = make<RadioButton>(RadioButton::Frames{
            frames::get("table-otp-active-empty.png"), nullptr, frames::get("table-otp-active-left.png")});
        button->setSize(cell->size());
        button->setRelativePosition({0.5f, 0.5f});
        cell->addChild(button, -1);
        group->addButton(button);
    }
    auto* list = find<ListView>();
    list->setItems(list->content()->children());
    tap(findAll("choice").front());
    tap("entry");
    type("Tiến lên");
    wait(1.1f);

    screenshot("gallery");
    EXPECT_NE(group->selected(), nullptr);
    EXPECT_TRUE(sees("Tiến lên"));
}

}  // namespace
}  // namespace engine
