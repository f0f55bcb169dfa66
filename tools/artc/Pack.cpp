/*
 * Renders a draft's pictures in parallel through the cache, then offers the result as a package in
 * memory or as a zip file. The manifest and the WebP strings share their indices: picture 2 has
 * its data in manifest_.pictures[2] and its pixels in webps_[2]. A picture without pixels keeps an
 * empty string, so later indices don't shift.
 */
#include "artc/Pack.h"

#include <zip.h>

#include <atomic>
#include <future>
#include <thread>

namespace marivelle::artc {
namespace {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Workers draw the next index from this counter, so a slow item holds up only one of them. It
    // is declared before the futures because their destructors wait for the threads, which still
    // use it if an exception leaves this function.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 if it can't tell.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // get() rethrows what a worker threw.
    for (auto& worker : workers) worker.get();
}

/// `contents` must last until the archive is closed.
bool addEntry(zip_t* archive, const std::string& name, const std::string& contents, zip_int32_t method) {
    // A fixed date keeps the bytes the same from run to run. In DOS form 0x21 is year 0 (1980),
    // month 1, day 1.
    constexpr zip_uint16_t firstOfJanuary1980 = 0x21;
    zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, 0) : -1;
    // The archive owns the source only once zip_file_add succeeds; until then it must be freed
    // here.
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, firstOfJanuary1980, 0) == 0;
}

}  // namespace

Pack::Pack(const Draft& draft, const PictureCache& cache)
    : manifest_(draft.manifest()), webps_(manifest_.pictures.size()) {
    const auto scales = draft.pictureScales();
    inParallel(webps_.size(), [&](std::size_t index) {
        if (scales[index].empty()) return;  // It is on no frame.
        Picture picture =
            draft.origin(index).blame([&] { return cache.fetch(draft.drawing(index), scales[index]); });
        // Both vectors already have their full size and each index goes to one worker, so these
        // writes need no lock.
        manifest_.pictures[index] = std::move(picture.data);
        webps_[index] = std::move(picture.webp);
    });
}

std::shared_ptr<const Package> Pack::package() const {
    // The loader holds its own copy of the WebP strings, so the package may outlive this Pack.
    return std::make_shared<Package>(manifest_,
                                     [webps = std::make_shared<std::vector<std::string>>(webps_)](int index) {
                                         const std::string& webp = webps->at(index);
                                         return std::vector<std::uint8_t>(webp.begin(), webp.end());
                                     });
}

void Pack::save(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // libzip reads the buffers only in zip_close, so the text must live until then.
    const std::string text = writeManifest(manifest_);
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool sound = archive && addEntry(archive, "manifest.json", text, ZIP_CM_DEFLATE);
    for (std::size_t index = 0; sound && index < webps_.size(); ++index) {
        // WebP is compressed already, so it is stored as it is.
        if (!webps_[index].empty())
            sound = addEntry(archive, std::to_string(index) + ".webp", webps_[index], ZIP_CM_STORE);
    }
    if (sound && zip_close(archive) == 0) return;
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (archive) zip_discard(archive);
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace marivelle::artc
