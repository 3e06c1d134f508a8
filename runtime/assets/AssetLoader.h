#pragma once
// Reads an asset folder into an AssetLibrary (used by AssetLibrary::load).
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/assets/AssetLibrary.h"

namespace rt {

class DrawingChecker;

class AssetLoader {
public:
    AssetLoader(AssetLibrary& library, std::filesystem::path folder, const AssetLoadOptions& options);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    // Throws Error naming the file and symbol at the first fault.
    void run();

private:
    struct SourceFile {
        std::string name;  // relative to the folder, '/'-separated: how messages name it
        std::filesystem::path directory;
        nlohmann::json content;
    };
    // A symbol read from a file, before the library checks the names it uses.
    struct PendingSymbol {
        Symbol symbol;
        const SourceFile* file = nullptr;
    };

    [[nodiscard]] std::vector<std::filesystem::path> jsonFiles() const;
    // Reads and parses the files (on several threads) into files_, in order.
    void readFiles(const std::vector<std::filesystem::path>& paths);
    [[nodiscard]] std::unique_ptr<SourceFile> readFile(const std::filesystem::path& path) const;
    // Decodes the bitmap tables' pictures (on several threads) into decoded_.
    void decodeBitmaps();
    void readShared(const SourceFile& file);
    void readSymbols(const SourceFile& file);
    void checkReferences();
    // A drawing made unchecked: it is checked on other threads while the
    // reading goes on; its fault is reported as `prefix` + the drawing's message.
    void toCheck(std::shared_ptr<SvgDrawing> drawing, std::string prefix);
    // Waits for every drawing's check; throws the first fault in reading order.
    void checkDrawings();

    void claimName(const std::string& name, const SourceFile& file, const std::string& what);
    // A path inside the folder, relative to the file's directory; throws otherwise.
    [[nodiscard]] std::filesystem::path resolve(const SourceFile& file, const std::string& relative,
                                                const std::string& context) const;
    [[nodiscard]] std::shared_ptr<const SvgDrawing> drawingFile(const SourceFile& file, const std::string& relative,
                                                                const std::string& context);

    friend class SymbolReader;

    AssetLibrary& library_;
    std::filesystem::path folder_;
    AssetLoadOptions options_;
    std::vector<std::unique_ptr<SourceFile>> files_;
    std::map<std::string, std::string> owners_;  // class name → file that defined it
    std::map<std::string, TextFormat> formats_;
    std::map<std::string, std::shared_ptr<const SvgDrawing>> drawingFiles_;  // by path in the folder
    std::vector<PendingSymbol> pending_;
    // A picture decoded ahead: its pixels, or what is wrong with it.
    struct Decoded {
        std::shared_ptr<BitmapData> data;
        std::string fault;
    };
    std::map<std::filesystem::path, Decoded> decoded_;  // by full path
    std::unique_ptr<DrawingChecker> checker_;
};

}  // namespace rt
