/*
 * Makes shaders from source text and searches that text for the grab texture's name, so a mention
 * in a comment counts too.
 */
#include "engine/render/materials/Shader.h"

REGISTER(Shader)

Asset<Shader> Shader::Create(std::string fragment, MaterialProperties defaults) {
  auto shader = Asset<Shader>::Make();
  shader->fragment = std::move(fragment);
  shader->defaults = std::move(defaults);
  return shader;
}

bool Shader::ReadsWhatIsBehind() const { return fragment.find(GRAB_PROPERTY) != std::string::npos; }
