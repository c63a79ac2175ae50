/*
 * Turns the XML animation sources below a folder into built packages. A SourceReader parses the
 * files, keeps documents and looks apart, and once the last file is read merges the looks into
 * their documents and checks the result. The build then compares file times, queues a Job for each
 * sound document that is out of date, paints the jobs on a pool of threads and gathers their
 * faults on the calling thread. Jobs point into the reader's documents, so the reader has to
 * outlive them. Faults pile up along the way and are thrown as one ContentError only after the
 * sound documents are written.
 */
#include "tools/content/anim/AnimationBuilder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "runtime/load/PackageWriter.h"
#include "runtime/text/XmlTree.h"
#include "tools/content/ContentError.h"
#include "tools/content/OutputFile.h"
#include "tools/content/anim/DocumentPainter.h"
#include "tools/content/anim/UnitGrammar.h"

namespace tq::content::anim {
namespace {

namespace fs = std::filesystem;

constexpr const char* ANIMATIONS_TAG = "animations";
constexpr const char* LOOKS_TAG = "looks";
constexpr const char* UNIT_KIND = "unit";
/// Whatever the builder itself was built from: a newer builder paints everything again.
constexpr const char* PROGRAM = "/proc/self/exe";

struct Fault {
    fs::path file;
    int line = 0;
    std::string what;

    std::string text() const { return fmt::format("{}:{}: {}", file.string(), line, what); }
};

/// The message of a source error without the "line N: " that its line already tells.
std::string withoutLine(const orvane::AnimationSourceError& error) {
    std::string_view text = error.what();
    std::string prefix = fmt::format("line {}: ", error.line());
    if (text.starts_with(prefix))
        text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> sourceFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // Directory order is unspecified. Sorting gives the same tree the same document order, the
    // same order of faults and the same winner when two files define one name.
    std::sort(files.begin(), files.end());
    return files;
}

// A look waits here with its file until finish, since the document it names may stand in a file
// that is read later.
struct Look {
    rt::XmlNode node;
    fs::path file;
};

/// What the builder knows of one document while it reads and builds it.
struct Document {
    AnimationEntry entry;
    const ArtPainter* painter = nullptr;
    bool faulty = false;
};

// Used in two phases: readFile for each source, then finish once. byName_ stores positions in
// documents_, so documents are only appended here, not removed or reordered.
class SourceReader {
public:
    explicit SourceReader(const ArtCatalog& catalog) : catalog_(catalog) {}

    void readFile(const fs::path& file) {
        rt::XmlNode root;
        try {
            root = rt::XmlTree::parse(readText(file));
        } catch (const rt::DataError& e) {
            // Parsing failed as a whole, so there is no node to take a line from. The other files
            // are still read.
            fault(file, 0, e.what());
            return;
        }
        if (root.tag == LOOKS_TAG) {
            for (rt::XmlNode& look : root.children)
                looks_.push_back({std::move(look), file});
        } else if (root.tag == ANIMATIONS_TAG) {
            readDocuments(file, root);
        } else {
            fault(file, root.line,
                  fmt::format("an animation source is <{}> or <{}>, not <{}>", ANIMATIONS_TAG, LOOKS_TAG,
                              root.tag));
        }
    }

    /// Gives each document its look, then checks what the builder needs of it.
    void finish() {
        // All looks are merged before the first check, because check takes an empty lookFile for a
        // missing look and hands the merged art to the painter.
        for (const Look& look : looks_)
            mergeLook(look);
        for (Document& document : documents_)
            check(document);
    }

    std::vector<Document> documents_;
    std::vector<Fault> faults_;

private:
    void fault(const fs::path& file, int line, std::string what) {
        faults_.push_back({file, line, std::move(what)});
    }
    // Marks the document so that build skips it, and puts its name before the message. Faults tied
    // to no stored document, such as a look with an unknown name, go through the other overload
    // and hold back no document.
    void fault(Document& document, const fs::path& file, int line, std::string what) {
        document.faulty = true;
        fault(file, line, fmt::format("{}: {}", document.entry.source.name, what));
    }

    void readDocuments(const fs::path& file, const rt::XmlNode& root) {
        // One document at a time, so that a fault in one leaves the others of its file built.
        rt::XmlNode single = root;
        // The copy keeps the root's own tag and attributes and holds one child at a time, so
        // fromXml sees a whole source with a single document in it.
        single.children.clear();
        for (const rt::XmlNode& child : root.children) {
            single.children.assign(1, child);
            std::vector<orvane::AnimationSource> read;
            try {
                read = orvane::AnimationSource::fromXml(single);
            } catch (const orvane::AnimationSourceError& e) {
                fault(file, e.line(), withoutLine(e));
                continue;
            }
            add(file, std::move(read.front()));
        }
    }

    void add(const fs::path& file, orvane::AnimationSource source) {
        // The position is recorded before the push_back below, while size() is still the index
        // that the new document will get. For a duplicate, emplace changes nothing: the first
        // definition stays and can still be built, and the later one only becomes a fault.
        auto [known, fresh] = byName_.emplace(source.name, documents_.size());
        if (!fresh) {
            const AnimationEntry& first = documents_[known->second].entry;
            fault(file, source.line,
                  fmt::format("animation {} is defined already, at {}:{}", source.name, first.file.string(),
                              first.source.line));
            return;
        }
        Document document;
        // Done before the source is stored, so that merging, checking and painting all see the
        // document as this call leaves it.
        if (source.kind == AnimationBuilder::BUILT_IN_KIND)
            orvane::BuiltInAnimations::placeOpenFrames(source);
        document.entry.source = std::move(source);
        document.entry.file = file;
        documents_.push_back(std::move(document));
    }

    void mergeLook(const Look& look) {
        const rt::XmlNode& node = look.node;
        if (node.tag != "look") {
            fault(look.file, node.line, fmt::format("<{}> has no place in <{}>", node.tag, LOOKS_TAG));
            return;
        }
        const std::string* name = node.attribute("name");
        auto found = name ? byName_.find(*name) : byName_.end();
        if (!name || found == byName_.end()) {
            fault(look.file, node.line,
                  name ? fmt::format("a look of {}, which no document defines", *name)
                       : "a look needs a name");
            return;
        }
        Document& document = documents_[found->second];
        AnimationEntry& entry = document.entry;
        // A filled lookFile doubles as the mark that a look was merged. A second look makes the
        // document faulty instead of mixing two sets of art.
        if (!entry.lookFile.empty()) {
            fault(document, look.file, node.line,
                  fmt::format("has a look already, at {}:{}", entry.lookFile.string(), entry.lookLine));
            return;
        }
        entry.lookFile = look.file;
        entry.lookLine = node.line;
        appendArt(entry.source.art, node, "name");
        // A bad child is recorded and the loop goes on, so that one run tells every fault in the
        // look.
        for (const rt::XmlNode& child : node.children) {
            if (child.tag == "segment")
                mergeSegment(document, look.file, child);
            else if (child.tag == "frame")
                mergeFrames(document, look.file, child);
            else
                fault(document, look.file, child.line,
                      fmt::format("<{}> has no place in a <look>", child.tag));
        }
    }

    // Adds the node's attributes after those already there, leaving out the one that only
    // addresses the target (name, label or at). The line then points at the node merged last.
    static void appendArt(orvane::ArtAttributes& art, const rt::XmlNode& node, std::string_view skipped) {
        for (const rt::XmlAttribute& attribute : node.attributes)
            if (attribute.name != skipped)
                art.items.push_back(attribute);
        art.line = node.line;
    }

    void mergeSegment(Document& document, const fs::path& file, const rt::XmlNode& node) {
        const std::string* label = node.attribute("label");
        std::vector<orvane::AnimationSegment>& segments = document.entry.source.segments;
        // A null label matches nothing, so a segment node without one ends in the fault below. If
        // several segments share a label, the first gets the art.
        auto found = std::find_if(segments.begin(), segments.end(), [&](const orvane::AnimationSegment& s) {
            return label && s.label == *label;
        });
        if (found == segments.end()) {
            fault(document, file, node.line,
                  label ? fmt::format("the look names a segment \"{}\" that the document lacks", *label)
                        : "a look's <segment> needs a label");
            return;
        }
        appendArt(found->art, node, "label");
    }

    void mergeFrames(Document& document, const fs::path& file, const rt::XmlNode& node) {
        std::optional<std::pair<int, int>> run = framesOf(node.attribute("at"), document.entry.source);
        if (!run) {
            fault(document, file, node.line,
                  fmt::format("a look's <frame> needs at=\"n\" or \"first-last\" within 1 to {}",
                              document.entry.source.document.arFrames.size()));
            return;
        }
        // Frames count from 1 and frameArt from 0: at="3-5" adds the attributes to frameArt[2],
        // frameArt[3] and frameArt[4].
        for (int frame = run->first; frame <= run->second; ++frame)
            appendArt(document.entry.source.frameArt[static_cast<std::size_t>(frame - 1)], node, "at");
    }

    // Reads one number or a range: "4" gives 4 to 4 and "3-5" gives 3 to 5. "4-", "5-3", "0" and a
    // number beyond the last frame give nothing, which the caller reports.
    static std::optional<std::pair<int, int>> framesOf(const std::string* at,
                                                       const orvane::AnimationSource& source) {
        if (!at)
            return std::nullopt;
        int first = 0, last = 0;
        char dash = 0;
        std::istringstream in(*at);
        in >> first;
        if (!in)
            return std::nullopt;
        if (in >> dash) {
            if (dash != '-' || !(in >> last))
                return std::nullopt;
        } else {
            last = first;
        }
        const int count = static_cast<int>(source.document.arFrames.size());
        if (first < 1 || last > count || first > last)
            return std::nullopt;
        return std::make_pair(first, last);
    }

    void check(Document& document) {
        AnimationEntry& entry = document.entry;
        const orvane::AnimationSource& source = entry.source;
        if (entry.lookFile.empty()) {
            fault(document, entry.file, source.line, "has no look in any file of <looks>");
            return;
        }
        try {
            // The painter found here is kept for paintJob. If painterFor throws, the pointer stays
            // null, but the fault marks the document and build then makes no job for it.
            document.painter = &catalog_.painterFor(source);
            document.painter->check(source);
        } catch (const ArtError& e) {
            fault(document, entry.lookFile, entry.lookLine, e.what());
        }
        if (source.kind == UNIT_KIND)
            for (const std::string& problem : UnitGrammar::problems(source)) {
                // The grammar names the unit itself.
                document.faulty = true;
                fault(entry.file, source.line, problem);
            }
    }

    const ArtCatalog& catalog_;
    std::vector<Look> looks_;
    std::map<std::string, std::size_t> byName_;
};

/// A document to paint, and what painting it gave.
struct Job {
    // Points into the reader's documents_, which must not grow while jobs exist. One pool thread
    // fills a job and build reads it after the join, so its fields need no lock.
    Document* document = nullptr;
    std::vector<FramePicture> pictures;
    std::optional<Fault> fault;
};

// Runs on a pool thread, where an escaping exception would end the program. A std::exception is
// therefore kept as the job's fault, for build to report after the join.
void paintJob(Job& job, const fs::path& output) {
    AnimationEntry& entry = job.document->entry;
    try {
        job.pictures = DocumentPainter(*job.document->painter).paint(entry.source);
        // Built-in pictures stay in the job, because build gathers those of all built-in documents
        // into one package.
        if (entry.isBuiltIn())
            return;
        rt::PackageWriter writer;
        writer.addBytes(entry.source.name, entry.source.document.encode());
        writer.setRoot(entry.source.name);
        for (FramePicture& picture : job.pictures)
            writer.addBitmap(picture.key, std::move(picture.png));
        // The PNG data has moved into the writer. The list must be emptied as well: the last loop
        // of build adds whatever pictures a job still holds to the built-in package.
        job.pictures.clear();
        writeAtomically(AnimationBuilder::filePath(output, entry.source), writer.write());
    } catch (const std::exception& e) {
        job.fault = Fault{entry.lookFile, entry.lookLine, fmt::format("{}: {}", entry.source.name, e.what())};
    }
}

void runPool(std::vector<Job>& jobs, const fs::path& output, unsigned threads) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The shared counter hands each index to exactly one thread, so a thread with short jobs
        // simply takes more of them. With three jobs and two threads, 0, 1 and 2 are taken once
        // each, and a thread stops when it draws 3 or more.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            paintJob(jobs[i], output);
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(work);
    for (std::thread& thread : pool)
        thread.join();
}

/// Every source below the folder, read and checked.
std::unique_ptr<SourceReader> readAll(const ArtCatalog& catalog, const fs::path& folder) {
    auto reader = std::make_unique<SourceReader>(catalog);
    for (const fs::path& file : sourceFiles(folder))
        reader->readFile(file);
    reader->finish();
    return reader;
}

// A file whose time cannot be read counts as newer than anything, so what depends on it is built
// again. Where PROGRAM cannot be read, that means every sound document on every run.
fs::file_time_type timeOf(const fs::path& file) {
    std::error_code error;
    fs::file_time_type time = fs::last_write_time(file, error);
    return error ? fs::file_time_type::max() : time;
}

} // namespace

bool AnimationEntry::isBuiltIn() const {
    return source.kind == AnimationBuilder::BUILT_IN_KIND;
}

// An animation "walk" in the folder "units" goes to units/walk.bin below the output. Built-in
// documents all map to the same package, whatever their name or folder.
fs::path AnimationBuilder::filePath(const fs::path& output, const orvane::AnimationSource& animation) {
    if (animation.kind == BUILT_IN_KIND)
        return output / BUILT_IN_PACKAGE;
    return output / animation.folder / (animation.name + FILE_EXTENSION);
}

AnimationBuilder::Sources AnimationBuilder::read(const fs::path& source) const {
    Sources out;
    fs::path folder = source / ANIMATIONS_FOLDER;
    if (!fs::is_directory(folder))
        return out;
    std::unique_ptr<SourceReader> reader = readAll(catalog_, folder);
    // Faulty documents are listed too; only the problems tell of their faults. The entries can be
    // moved out because the reader is dropped on return.
    for (Document& document : reader->documents_)
        out.entries.push_back(std::move(document.entry));
    for (const Fault& fault : reader->faults_)
        out.problems.push_back(fault.text());
    return out;
}

void AnimationBuilder::build(const fs::path& source, const fs::path& output,
                             ContentBuilder::Report& report) const {
    fs::path folder = source / ANIMATIONS_FOLDER;
    if (!fs::is_directory(folder))
        return;
    std::unique_ptr<SourceReader> reader = readAll(catalog_, folder);
    std::vector<Fault> faults = std::move(reader->faults_);

    const fs::file_time_type program = timeOf(PROGRAM);
    auto outOfDate = [&](const AnimationEntry& entry, fs::file_time_type since) {
        fs::path target = filePath(output, entry.source);
        std::error_code missing;
        fs::file_time_type built = fs::last_write_time(target, missing);
        // A target exactly as old as its newest input counts as up to date.
        return force_ || missing || built < since;
    };
    auto changed = [&](const AnimationEntry& entry) {
        // The newest input decides: with a source from 10:00, a program from 11:00 and a look from
        // 12:00, a target from 11:30 is out of date.
        return std::max({program, timeOf(entry.file), timeOf(entry.lookFile)});
    };

    // The built-in documents share one package: all are painted again when any changed, and
    // none is written while one of them is faulty.
    bool builtInsFaulty = false;
    fs::file_time_type builtInsChanged = fs::file_time_type::min();
    const AnimationEntry* anyBuiltIn = nullptr;
    for (const Document& document : reader->documents_) {
        if (!document.entry.isBuiltIn())
            continue;
        // Any of them will do, since filePath gives the same package for each.
        anyBuiltIn = &document.entry;
        builtInsFaulty = builtInsFaulty || document.faulty;
        builtInsChanged = std::max(builtInsChanged, changed(document.entry));
    }
    const bool paintBuiltIns = anyBuiltIn && !builtInsFaulty && outOfDate(*anyBuiltIn, builtInsChanged);

    std::vector<Job> jobs;
    // The set names each folder once, and all are made before the pool starts, so that the
    // painting threads find them in place.
    std::set<fs::path> folders;
    for (Document& document : reader->documents_) {
        if (document.faulty)
            continue;
        const AnimationEntry& entry = document.entry;
        bool paint = entry.isBuiltIn() ? paintBuiltIns : outOfDate(entry, changed(entry));
        if (!paint) {
            report.upToDate.push_back(entry.source.name);
            continue;
        }
        folders.insert(filePath(output, entry.source).parent_path());
        jobs.push_back({&document, {}, {}});
    }
    for (const fs::path& target : folders)
        fs::create_directories(target);

    // hardware_concurrency may return 0, hence the floor of 1. The pool is then capped by the
    // jobs: eight cores and three jobs give three threads, and no jobs give none.
    unsigned threads = threads_ ? threads_ : std::max(1u, std::thread::hardware_concurrency());
    runPool(jobs, output, std::min<unsigned>(threads, static_cast<unsigned>(jobs.size())));

    rt::PackageWriter builtIns;
    std::vector<std::string> builtInNames;
    bool builtInsPainted = paintBuiltIns;
    // The pool has been joined, so the jobs are read on one thread and in document order, which
    // keeps the report's order independent of which thread finished first.
    for (Job& job : jobs) {
        const AnimationEntry& entry = job.document->entry;
        if (job.fault) {
            faults.push_back(*job.fault);
            // One failed built-in document holds back the shared package. The names of the others
            // wait in builtInNames and reach the report only once the package is written.
            builtInsPainted = builtInsPainted && !entry.isBuiltIn();
            continue;
        }
        (entry.isBuiltIn() ? builtInNames : report.built).push_back(entry.source.name);
        for (FramePicture& picture : job.pictures)
            builtIns.addBitmap(picture.key, std::move(picture.png));
    }
    if (builtInsPainted) {
        writeAtomically(filePath(output, anyBuiltIn->source), builtIns.write());
        report.built.insert(report.built.end(), builtInNames.begin(), builtInNames.end());
    }

    if (faults.empty())
        return;
    // ContentError gets the first fault's file and line separately, so its message starts without
    // them, while later faults carry their own. Three faults give the first message, two full
    // lines and a closing count of 3.
    std::string what = faults.front().what;
    for (std::size_t i = 1; i < faults.size(); ++i)
        what += "\n" + faults[i].text();
    if (faults.size() > 1)
        what += fmt::format("\n{} faults in the animation sources", faults.size());
    throw ContentError(faults.front().file, faults.front().line, what);
}

} // namespace tq::content::anim
