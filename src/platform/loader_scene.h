#pragma once
// Scene files into scene scripts: the header and line records as one text of fields separated by "|".

#include <istream>
#include <string>

namespace qm::platform {

struct SceneError {
    std::string message;
};

struct CompiledScene {
    int number = 0;
    std::string script;
};

// Reads one scene file; throws SceneError with the file and line of what is wrong.
CompiledScene compileScene(std::istream& in, const std::string& where);

}  // namespace qm::platform
