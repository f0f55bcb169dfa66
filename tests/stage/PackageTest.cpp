/*
 * Writes small packages to a temporary file and checks that loading either gives back the same
 * manifest or throws a LoadError, then that a library finds classes in the order their packages
 * were added. The fixture's art is the sound starting point: tests spoil a copy of its manifest,
 * its JSON or the bytes of the finished archive. The last two tests use no file and build packages
 * straight from the manifest.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/TestArt.h"

namespace marivelle::test {
namespace {

struct Packages : testing::Test {
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's file.
    const std::filesystem::path file = testing::TempDir() + "marivelle-" + std::to_string(getpid()) + ".pack";
    TestArt art;

    Packages() {
        // The box becomes symbol 0 and the class "Test" symbol 1, and the faults below count on
        // these indices.
        const Placement box = art.clip({.children = {art.picture({1, 2, 3, 4})}},
                                       {.name = "box", .input = Input::self, .keys = {{2, {.x = 0.1}}}});
        art.addClass(
            "Test",
            {.frames = 2, .labels = {{"b", 2}}, .scripts = {{2, {true, {"cue"}}}}, .children = {box}});
    }

    ~Packages() override { std::filesystem::remove(file); }

    std::string write(const std::map<std::string, std::string>& entries) const {
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The last 0 leaves the bytes with the caller, and libzip reads them only in
            // zip_close, so the entries must live until then.
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(zip);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string writeSound() const {
        // The image is no real WebP. Loading accepts its six bytes as they are, and the damage
        // test counts them again.
        return write({{"manifest.json", writeManifest(art.manifest)}, {"0.webp", "pixels"}});
    }
};

TEST_F(Packages, DamageAnywhereIsALoadErrorOrChangesNothing) {
    EXPECT_THROW(Package::load(file), LoadError);
    write({{"manifest.json", writeManifest(art.manifest)}});
    EXPECT_THROW(Package::load(file), LoadError);

    const std::string sound = writeSound();
    EXPECT_EQ(Package::load(file)->manifest(), art.manifest);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded.
        std::ofstream(file, std::ios::binary) << sound.substr(0, i);
        EXPECT_THROW(Package::load(file), LoadError) << "cut at " << i;

        std::string flipped = sound;
        flipped[i] ^= 0x55;
        std::ofstream(file, std::ios::binary) << flipped;
        // Both outcomes are fine. A flipped byte may hit a part of the archive that does not
        // matter, but then the manifest and the image size must be unchanged.
        try {
            const auto package = Package::load(file);
            EXPECT_EQ(package->manifest(), art.manifest) << "flipped at " << i;
            EXPECT_EQ(package->images()[0].read().size(), 6U) << "flipped at " << i;
        } catch (const LoadError&) {
        }
    }
}

TEST_F(Packages, AManifestThatContradictsItselfIsRefused) {
    // Each entry breaks one rule in an otherwise sound manifest: symbol 1 holding itself, an index
    // of -1, a label on frame 3 of 2, a class pointing at symbol 2 when there are just 0 and 1.
    const std::vector<void (*)(Manifest&)> faults{
        [](Manifest& m) { m.symbols[1].children[0].index = 1; },
        [](Manifest& m) { m.symbols[0].children[0].index = -1; },
        [](Manifest& m) { m.symbols[0].mask = 1; },
        [](Manifest& m) { m.symbols[1].labels["c"] = 3; },
        [](Manifest& m) { m.symbols[1].children[0].keys[0].ease = static_cast<Ease>(99); },
        [](Manifest& m) { m.classes["Test"] = 2; },
        [](Manifest& m) { m.pictures[0].shape.edges.push_back(1); },
        [](Manifest& m) {
            m.pictures[0].shape = {257, 256, {0}};
        },
    };
    for (const auto& spoil : faults) {
        Manifest manifest = art.manifest;
        spoil(manifest);
        EXPECT_THROW(readManifest(writeManifest(manifest)), LoadError);
    }
}

TEST_F(Packages, ANumberThatItsFieldCannotHoldIsRefused) {
    // Cut to 32 bits, 4294967297 would become 1, the true index of "Test", so a reader that
    // narrowed silently would go unnoticed without this check.
    const std::pair<const char*, const char*> faults[] = {
        {"/art/0/0/3", "1e300"},    {"/art/0/0/3", "2.5"},         {"/art/0/0/3", "true"},
        {"/art/0/0/2/2/0", "-4.0"}, {"/art/2/1/0", "1e19"},        {"/art/2/1/0", "4294967298"},
        {"/art/2/1/2/0/0", "2.0"},  {"/art/3/Test", "4294967297"},
    };
    for (const auto& [path, number] : faults) {
        auto document = nlohmann::json::parse(writeManifest(art.manifest));
        // Indexing with a pointer can add what is missing, so an outdated path has to fail here
        // instead of testing a new, unrelated member.
        ASSERT_TRUE(document.contains(nlohmann::json::json_pointer(path))) << path;
        // Parsing the text keeps the kind of number: 2.0 stays a floating-point value, which is
        // refused where 2 would do.
        document[nlohmann::json::json_pointer(path)] = nlohmann::json::parse(number);
        EXPECT_THROW(readManifest(document.dump()), LoadError) << path << " = " << number;
    }
}

TEST_F(Packages, AClassKeepsItsFirstDefinition) {
    Library library;
    library.add("first", std::make_shared<Package>(art.manifest));
    library.add("second", std::make_shared<Package>(art.manifest));
    EXPECT_EQ(library.symbol("Test").package, library.package("first"));
    EXPECT_THROW(library.symbol("Other"), ArtError);
}

TEST_F(Packages, ARemovedPackageTakesItsClassesAndTheNextDefinitionTakesOver) {
    Library library;
    for (const char* name : {"first", "second", "third"})
        library.add(name, std::make_shared<Package>(art.manifest));
    const Package* const first = library.package("first");
    EXPECT_EQ(library.remove("first").get(), first);
    EXPECT_EQ(library.package("first"), nullptr);
    EXPECT_EQ(library.symbol("Test").package, library.package("second"));
    library.remove("second");
    library.remove("third");
    EXPECT_THROW(library.symbol("Test"), ArtError);
    // Removing a name that is already gone gives null and does not throw.
    EXPECT_EQ(library.remove("third"), nullptr);
}

}  // namespace
}  // namespace marivelle::test
