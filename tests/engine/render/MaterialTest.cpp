/*
 * Checks what materials and shaders put on the screen: which value of a property wins, how the
 * game's own materials look, and how broken or repeated shader texts are treated. Most tests lay a
 * quad over the whole view and read colours from it. Loaded materials are copied before they are
 * changed, so that the loaded ones stay as they were.
 */
#include "StageTest.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace {

class MaterialTest : public StageTest {
 protected:
  // A quad of one unit scaled by 10 fills the view, so any point may be sampled. It stays in the
  // scene until destroyed, and would be in later pictures of the same test.
  Ref<MeshRenderer> QuadOf(Asset<Material> material) {
    const auto quad = Spawn<MeshRenderer>("{scale: 10, MeshRenderer: {}}");
    quad->SetMaterial(std::move(material));
    return quad;
  }
};

TEST_F(MaterialTest, ARenderersPropertiesHoldOverItsMaterialsAndThoseOverTheShaders) {
  const auto shared =
      Material::Create(Shader::Create("uniform vec4 _Top; vec4 Shade() { return _Top; }", {.colors = {{"_Top", RED}}}));
  const auto quad = QuadOf(shared);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(RED));
  // Gives the renderer a material of its own, so green never reaches the shared one, as the last
  // line checks. Properties then win over even that material.
  quad->OwnMaterial().SetColor("_Top", GREEN);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(GREEN));
  quad->Properties().SetColor("_Top", BLUE);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(BLUE));
  EXPECT_EQ(shared->GetColor("_Top"), RED);
}

TEST_F(MaterialTest, PaintShowsThePictureThroughTheMask) {
  const auto mask = RenderTexture::Create(10, 10);
  const auto paint = Resources::Load<Material>("materials/paint")->Copy();
  paint->SetTexture("_ReplaceTex", Texture::Create(4, 4, Color32(GREEN)));
  paint->SetTexture("_MaskTex", mask);
  QuadOf(paint);
  // Nothing is in the mask yet, so the picture stays hidden.
  EXPECT_THAT(SeenAt(-3, 0), LooksLike(Color::BLACK));

  // Covers the left half of the 10 by 10 mask. The material follows what is painted into the
  // texture without being given it again.
  mask->Paste(Bitmap(5, 10, Color32(Color::WHITE)), 0, 0);
  EXPECT_THAT(SeenAt(-3, 0), LooksLike(GREEN));
  EXPECT_THAT(SeenAt(3, 0), LooksLike(Color::BLACK));
  // Mirrors the mask from left to right, so the two sides change places.
  paint->SetInt("_IsFlipped", 1);
  EXPECT_THAT(SeenAt(-3, 0), LooksLike(Color::BLACK));
  EXPECT_THAT(SeenAt(3, 0), LooksLike(GREEN));
  mask->Clear(Color::WHITE);
  EXPECT_THAT(SeenAt(-3, 0), LooksLike(GREEN));
}

TEST_F(MaterialTest, TintFadesTheMainTexture) {
  const auto tint = Resources::Load<Material>("materials/tint")->Copy();
  tint->SetMainTexture(Texture::Create(4, 4, Color32(RED)));
  tint->SetColor("_Color", Color::WHITE.WithAlpha(0.35f));
  QuadOf(tint);
  // Over black, an alpha of 0.35 leaves 0.35 of the red, and the picture itself stays opaque.
  EXPECT_THAT(SeenAt(0, 0), LooksLike({0.35f, 0, 0, 1}));
}

TEST_F(MaterialTest, BlinkFollowsGameTime) {
  const auto light = Squares(R"(SpriteRenderer: {material: materials/blink})")->GetComponent<SpriteRenderer>();
  light->SetSprite(SolidSprite(BLUE));
  light->Properties().SetColor("_TintColor", RED);
  light->Properties().SetFloat("_BlinkSpeed", Math::PI);
  EXPECT_THAT(SeenAt(0, 0), LooksLike(BLUE));
  RunSeconds(1);
  // After one second of game time at this speed the whole red tint is added to the sprite's blue.
  EXPECT_THAT(SeenAt(0, 0), LooksLike({1, 0, 1, 1}));
}

TEST_F(MaterialTest, WaterRefractsWhatIsBehindItAndSparesWhatIsNearer) {
  // The water is drawn last by its order of 1, and reads what is behind it 0.3 of the screen
  // higher, which is 3 units: at (-3, 0) it finds the diver at (-3, 3). Near has written a smaller
  // depth, so the water fails the depth test there. Clipped, with alpha 0.2 under the limit of
  // 0.5, writes no depth, so the water covers it and shows only its own blue.
  Squares(R"(
    children:
      - {name: Diver, position: [-3, 3, 1], SpriteRenderer: {color: "#FF0000", material: {depthWrite: true}}}
      - {name: Near, position: [3, 0, -1], SpriteRenderer: {color: "#00FF00", material: {depthWrite: true}}}
      - {name: Clipped, position: [0, 0, -1], SpriteRenderer: {alpha: 0.2, material: {depthWrite: true, alphaClip: 0.5}}}
      - name: Water
        scale: 10
        MeshRenderer:
          order: 1
          material:
            depthTest: true
            shader:
              fragment: |
                uniform sampler2D _GrabBlurTexture;
                vec4 Shade() { return vec4(texture(_GrabBlurTexture, ScreenUv() + vec2(0.0, 0.3)).rg, 1.0, 1.0); })");
  EXPECT_THAT(SeenAt(-3, 0), LooksLike({1, 0, 1, 1}));
  EXPECT_THAT(SeenAt(3, 0), LooksLike(GREEN));
  EXPECT_THAT(SeenAt(0, 0), LooksLike(BLUE));
}

TEST_F(MaterialTest, ABrokenShaderIsReportedOnceAndDrawnPlainly) {
  QuadOf(Material::Create(Shader::Create("vec4 Shade() { return nonsense; }")));
  EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::WHITE));
  // A second picture, to show that the failure is remembered: the error must be there once, not
  // once for each picture.
  EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::WHITE));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

// Each room loads its shaders anew, and each font makes its own, all of them alike.
TEST_F(MaterialTest, AShaderOfTheSameTextIsCompiledOnce) {
  // Draws the material once, alone, and gives the number of programs after it, so that two calls
  // can be compared.
  const auto drawn = [&](Asset<Material> material) {
    const auto quad = QuadOf(std::move(material));
    Graphics::Screenshot();
    quad->Object().DestroyNow();
    return Graphics::Stats().programs;
  };
  const std::string text = "vec4 Shade() { return vec4(0.5); }";
  const int first = drawn(Material::Create(Shader::Create(text)));
  EXPECT_EQ(drawn(Material::Create(Shader::Create(text))), first);
  // Even a space makes it another text, and so another program.
  EXPECT_EQ(drawn(Material::Create(Shader::Create(text + " "))), first + 1);
}

TEST_F(MaterialTest, EveryShaderOfTheGameCompiles) {
  for (const auto& shader : Resources::LoadAll<Shader>("")) QuadOf(Material::Create(shader));
  const auto materials = Resources::LoadAll<Material>("");
  // An empty list would let the loop below pass without trying anything.
  ASSERT_FALSE(materials.empty());
  for (const auto& material : materials) QuadOf(material);
  // One picture draws them all, piled on each other; their colours are not looked at.
  Graphics::Screenshot();
}

}  // namespace
