/*
 * Tests the download of a newer asset bundle and the loading of assets from it, against a local
 * server and a temporary folder. Install puts an old version document and bundle in place, Serve
 * sets the replies, and Update runs one check to its end. The bundle is replaced before the
 * document, so an update that fails leaves the old document behind, and with it the reason to
 * download again.
 */
#include <sys/resource.h>
#include <zip.h>

#include <csignal>

#include "engine/base/files.h"
#include "framework/remote/hot_update_module.h"
#include "framework/remote/path_tools.h"
#include "framework/tools/cache_module.h"
#include "services/loopback.h"
#include "support/temporary_folder.h"

using namespace RVFramework;

namespace {

// The server looks replies up by the exact path, so the doubled slashes must match those of the
// request.
const std::string kVersionPath = "//AssetBundles//1.0.0/ResVersion.json";
const std::string kBundlePath = "//AssetBundles//1.0.0/assetbundle.ray";
const std::string kOld = R"({"AppVersion":"1.0.0","BundleVersion":2})";
// Also the exact text expected on disk after an update, so key order and spacing matter.
const std::string kNew = R"({"AppVersion":"1.0.0","BundleVersion":3})";

// While it lives, no file of this process can grow beyond `bytes`: a write past that fails midway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // By default going over the limit raises a signal that ends the process; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, because an ordinary process could
        // not raise it again in the destructor.
        const rlimit limited{.rlim_cur = bytes, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
};

struct HotUpdateTest : LoopbackTest {
    TemporaryFolder folder;

    HotUpdateTest() {
        settings.Set("resourceHost", Address());
        device.dataFolder = folder.Path();
    }

    static const std::string& VersionFile() { return PathTools::Current().VersionJsonLocalPath; }
    static const std::string& BundleFile() { return PathTools::Current().ABLocalPath; }

    // Takes the version text as it is, so a test can also install an empty or broken document.
    static void Install(const std::string& version) {
        std::filesystem::create_directories(PathTools::Current().ResLocalDir);
        ReplaceFile(VersionFile(), version);
        ReplaceFile(BundleFile(), "old");
    }

    // Makes an archive with one entry. ZIP_CREATE opens a file that is already there, so a second
    // call in the same test would add to the first archive.
    std::string Zip(const char* name, std::string_view bytes) const {
        const std::string path = folder / "made.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        // The source only points at the bytes, which are read in zip_close, so they must live
        // until then.
        zip_file_add(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_close(archive);
        return ReadFile(path).value();
    }

    // Tells whether the update reported that it finished.
    bool Update() {
        // A counter instead of a flag, so that a callback called twice is noticed.
        int finished = 0;
        HotUpdateModule::Instance().CheckAndDownload([&] { ++finished; });
        FinishRequests();
        EXPECT_LE(finished, 1);
        return finished == 1;
    }
};

TEST_F(HotUpdateTest, AFirstUpdateBringsABundleThatYieldsItsAsset) {
    // The served document has another key order, spaces and an extra member. What is stored must
    // still equal kNew, so it is written anew and not copied.
    Serve(kVersionPath, {{200, R"({ "BundleVersion": 3, "Note": "dropped", "AppVersion": "1.0.0" })"}});
    Serve(kBundlePath, {{200, Zip("../greeting", "hello")}});
    EXPECT_TRUE(Update());
    EXPECT_EQ(ReadFile(VersionFile()), kNew);

    CacheModule& cache = CacheModule::Instance();
    cache.LoadBundle(BundleFile());
    // A bundle that does not exist must not drop the one already loaded.
    cache.LoadBundle(folder / "absent");
    EXPECT_EQ(cache.LoadAsset<DataAsset>("../greeting").value().bytes, "hello");
    EXPECT_FALSE(cache.LoadAsset<DataAsset>("other"));
    EXPECT_FALSE(cache.LoadAsset<Sprite>("../greeting"));
    // The entry's name points out of its folder, but it serves only to look the asset up and puts
    // no file there.
    EXPECT_FALSE(std::filesystem::exists(folder / "greeting"));
}

TEST_F(HotUpdateTest, ADamagedBundleYieldsNothing) {
    std::string damaged = Zip("greeting", "hello");
    // In a zip file the content follows the name in the local header. This flips one bit of it and
    // leaves the directory at the end whole, so the damage shows only in the entry itself.
    damaged[damaged.find("greeting") + std::strlen("greeting") + 1] ^= 1;
    for (const std::string& bytes : {damaged, std::string("no zip")}) {
        ReplaceFile(folder / "bundle", bytes);
        CacheModule::Instance().LoadBundle(folder / "bundle");
        EXPECT_FALSE(CacheModule::Instance().LoadAsset<DataAsset>("greeting"));
    }
}

TEST_F(HotUpdateTest, TheLocalDocumentDecidesWhetherToDownload) {
    Serve(kVersionPath, {{200, kNew}});
    Serve(kBundlePath, {{200, "new"}});
    // With version 3 on the server, a local 2 is updated while 3 and 4 are kept. Another
    // AppVersion downloads even though its 4 is higher, and so does a document that cannot be
    // read.
    const std::pair<std::string, std::string> cases[] = {
        {kOld, "new"},
        {kNew, "old"},
        {R"({"AppVersion":"1.0.0","BundleVersion":4})", "old"},
        {R"({"AppVersion":"2.0.0","BundleVersion":4})", "new"},
        {"", "new"},
        {"{broken", "new"},
    };
    for (const auto& [local, bundle] : cases) {
        Install(local);
        EXPECT_TRUE(Update()) << local;
        EXPECT_EQ(ReadFile(BundleFile()), bundle) << local;
    }
}

TEST_F(HotUpdateTest, NoFailureTouchesTheOldDocumentAndOnlyAFirst404Finishes) {
    // The body "404" with status 500 shows that the status decides. In the last case the document
    // is asked for twice: the bundle is already replaced when the second request fails.
    const struct {
        const char* name;
        std::deque<Reply> versions;
        Reply bundle;
        bool finishes;
        const char* bundleAfter;
    } cases[] = {
        {"no update", {{404}}, {200, "new"}, true, "old"},
        {"server error", {{500, "404"}}, {200, "new"}, false, "old"},
        {"not JSON", {{200, "<html>"}}, {200, "new"}, false, "old"},
        {"bundle missing", {{200, kNew}}, {404, "new"}, false, "old"},
        {"bundle cut", {{200, kNew}}, {200, "ne", true}, false, "old"},
        {"document gone meanwhile", {{200, kNew}, {404}}, {200, "new"}, false, "new"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        Install(kOld);
        Serve(kVersionPath, expected.versions);
        Serve(kBundlePath, {expected.bundle});
        EXPECT_EQ(Update(), expected.finishes);
        EXPECT_EQ(ReadFile(BundleFile()), expected.bundleAfter);
        EXPECT_EQ(ReadFile(VersionFile()), kOld);
    }
}

TEST_F(HotUpdateTest, ABundleThatCannotBeWrittenStopsTheUpdate) {
    Serve(kVersionPath, {{200, kNew}});
    Serve(kBundlePath, {{200, "new"}});
    // A folder in the bundle's place makes the write fail. Nothing was installed, so the missing
    // document shows that the update stopped before writing it.
    std::filesystem::create_directories(BundleFile());
    EXPECT_FALSE(Update());
    EXPECT_EQ(ReadFile(VersionFile()), std::nullopt);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(HotUpdateTest, AWriteCutShortLeavesTheOldFilesWhole) {
    constexpr rlim_t kRoomForFiles = 4 << 10;
    Install(kOld);
    Serve(kVersionPath, {{200, kNew}});
    // The bundle is 16 * 4096 = 65536 bytes against a limit of 4096, so the write breaks off
    // partway.
    Serve(kBundlePath, {{200, std::string(16 * kRoomForFiles, 'n')}});
    {
        // The inner scope lifts the limit before the checks.
        const FileSizeLimit limit(kRoomForFiles);
        EXPECT_FALSE(Update());
    }
    EXPECT_EQ(ReadFile(BundleFile()), "old");
    EXPECT_EQ(ReadFile(VersionFile()), kOld);
    const std::filesystem::directory_iterator kept(PathTools::Current().ResLocalDir);
    // Only the document and the bundle may remain, with no half-written file beside them.
    EXPECT_EQ(std::distance(begin(kept), end(kept)), 2);
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
