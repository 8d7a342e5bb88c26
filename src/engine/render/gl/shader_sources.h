// GLSL ES 3.0. Each source is compiled in variants; shader_library.h lists the switches.
#pragma once

namespace palun::glsl {

// Matches FrameUniforms in renderer.cpp.
inline constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 toShadowMap;
  mat4 screenToWorld;
  vec4 eye;          // w: 1 / fog distance
  vec4 towardsSun;   // w: metres per shadow texel
  vec4 sunLight;     // w: exposure
  vec4 skyLight;     // w: 1 indoors
  vec4 groundLight;  // w: a shadow texel as a fraction of the map
  vec4 zenith;       // the sky's colours are screen colours; w: stars
  vec4 horizon;      // w: seconds
  vec4 ground;       // w: width / height
  vec4 clouds;       // w: cover
};
vec3 Ambient(vec3 normal) { return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5); }
)";

// A DEPTH variant needs only a position and, for cut-outs, the texture coordinates. Its `* 2.0 -
// 1.0` takes the map's 0 to 1 range to clip space and relies on toShadowMap leaving w at 1, since
// 2 * 1 - 1 is 1 again. Colours are squared into roughly linear light, which ToScreen's square
// root undoes; UNLIT ones skip both. At the fog distance haze is 1 - 2^-1, a half. The outline's
// shift is multiplied by gl_Position.w so that the perspective divide cancels it and the width on
// screen stays the same at any distance. SHINY leaves the ambient light to the fragment shader.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#if defined SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uMatrices[MAX_BONES];
#elif defined INSTANCED
layout(location = 6) in vec4 aRow0;
layout(location = 7) in vec4 aRow1;
layout(location = 8) in vec4 aRow2;
layout(location = 9) in vec4 aTint;
#else
uniform mat4 uMatrices[1];
#endif
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec4 uSurface;   // smoothness, metallic, clear coat, outline width
uniform vec4 uEmission;  // w: 1 with fog
out vec4 vColor;
out vec4 vLight;  // matte: ambient light and emission; w: haze
out vec4 vShadow; // w: how squarely the sun falls
out vec2 vUv;
out vec3 vPosition;
out vec3 vNormal;

void main() {
  vec4 color = aColor;
#if defined SKINNED
  mat4 model = uMatrices[int(aBones.x)] * aWeights.x + uMatrices[int(aBones.y)] * aWeights.y +
               uMatrices[int(aBones.z)] * aWeights.z + uMatrices[int(aBones.w)] * aWeights.w;
#elif defined INSTANCED
  mat4 model = transpose(mat4(aRow0, aRow1, aRow2, vec4(0, 0, 0, 1)));
  color *= aTint;
#else
  mat4 model = uMatrices[0];
#endif
  vec3 position = (model * vec4(aPosition, 1)).xyz;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#ifdef DEPTH
  gl_Position = toShadowMap * vec4(position, 1) * 2.0 - 1.0;
#else
  gl_Position = viewProjection * vec4(position, 1);
  vec3 normal = normalize(mat3(model) * aNormal);
  vPosition = position;
  vNormal = normal;
  float haze = 1.0 - exp2(-distance(position, eye.xyz) * eye.w * uEmission.w);
#ifdef OUTLINE
  vec2 outward = (viewProjection * vec4(normal, 0)).xy * vec2(ground.w, 1);
  gl_Position.xy += outward / (length(outward) + 1e-4) * vec2(1.0 / ground.w, 1) * uSurface.w * gl_Position.w;
  color = vec4(1);
#endif
#ifdef UNLIT
  vColor = color * uColor;
  vLight = vec4(0, 0, 0, haze);
#else
  color.rgb *= color.rgb;
  vColor = color * uColor;
  vLight = vec4(color.rgb * uEmission.rgb, haze);
#ifndef SHINY
  vLight.rgb += vColor.rgb * Ambient(normal);
#endif
  // Looking the shadow up a little off the surface keeps the surface from shading itself.
  vShadow = vec4((toShadowMap * vec4(position + normal * towardsSun.w * 1.6, 1)).xyz,
                 dot(normal, towardsSun.xyz));
#endif
#endif
}
)";

// Sunlit fades to fully lit near the shadow map's border: the fade starts 5/12 from its centre and
// is complete at 1/2, so no hard edge shows where the map ends. A lamp's reach is squared: at half
// its range it is 1 - 0.25 = 0.75, giving 0.5625, and past its range it is 0. Metal loses its
// matte light and tints its reflection instead. ToScreen turns light of 0.5 into about 0.70 and of
// 1 into about 0.87, at exposure 1. ADDITIVE fades its alpha with haze, as mixing in the horizon's
// colour would brighten what lies behind. DEPTH writes no colour, but a CUTOUT still discards.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uSurface;
#if LAMPS > 0
uniform vec4 uLamps[LAMPS * 3];  // position, 1 / range²; light, cone offset; axis × cone sharpness
#endif
in vec4 vColor;
in vec4 vLight;
in vec4 vShadow;
in vec2 vUv;
in vec3 vPosition;
in vec3 vNormal;
out vec4 oColor;

float Sunlit() {
#ifdef SHADOWED
  vec3 at = vShadow.xyz - vec3(0, 0, groundLight.w * 0.15);
#ifdef SOFT_SHADOWS
  vec3 a = vec3(0.9, 0.4, 0) * groundLight.w, b = vec3(-0.4, 0.9, 0) * groundLight.w;
  float lit = (texture(uShadowMap, at + a) + texture(uShadowMap, at - a) +
               texture(uShadowMap, at + b) + texture(uShadowMap, at - b)) * 0.25;
#else
  float lit = texture(uShadowMap, at);
#endif
  vec3 offCentre = abs(vShadow.xyz - 0.5);
  return mix(lit, 1.0, clamp(max(max(offCentre.x, offCentre.y), offCentre.z) * 12.0 - 5.0, 0.0, 1.0));
#else
  return 1.0;
#endif
}

// What a mirror shows: sky over an uneven skyline, or strip lights over a dim room.
vec3 Surroundings(vec3 ray) {
  float skyline = abs(fract(ray.x * 1.7 + ray.z * 1.1) - 0.5) * 0.22;
  vec3 above = mix(horizon.rgb, zenith.rgb, max(ray.y, 0.0) * 0.7);
  vec3 below = ground.rgb * (0.55 - 0.55 * ray.y);
  vec3 seen = mix(below, above, smoothstep(-0.04, 0.04, ray.y - skyline));
  float strips = smoothstep(0.17, 0.1, abs(abs(ray.x) - 0.5)) * smoothstep(0.2, 0.45, ray.y);
  return seen * seen * 1.25 + strips * skyLight.w * 3.0;
}

// The glint of a light. `alignment` is the cosine between the mirrored view and the light.
float Glint(float alignment, float sharpness) {
  float falloff = 1.0 / (1.0 + sharpness * (1.0 - alignment));
  return falloff * falloff;
}

// Straight through the middle tones, with a soft shoulder; then back to screen colour.
vec3 ToScreen(vec3 light) {
  light *= sunLight.w;
  return sqrt(light * inversesqrt(0.8 + light * light * 0.92));
}

void main() {
  vec4 texel = vec4(1);
#ifdef TEXTURED
  texel = texture(uTexture, vUv);
#endif
#ifdef CUTOUT
  if (texel.a < 0.5) discard;
#endif
#ifndef DEPTH
  float alpha = vColor.a * texel.a;
#ifdef UNLIT
  vec3 color = vColor.rgb * texel.rgb;
#else
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  float side = gl_FrontFacing ? 1.0 : -1.0;
  normal *= side;
#else
  const float side = 1.0;
#endif
#ifdef SHINY
  vec3 view = normalize(vPosition - eye.xyz);
  vec3 mirrored = reflect(view, normal);
  float sharpness = exp2(1.0 + uSurface.x * 6.0);
  vec3 light = sunLight.rgb * Sunlit() * clamp(dot(normal, towardsSun.xyz) * 6.0, 0.0, 1.0);
  float alignment = dot(mirrored, towardsSun.xyz);
  vec3 glints = light * Glint(alignment, sharpness);
  vec3 coatGlints = light * Glint(alignment, 160.0);
  light = light * max(dot(normal, towardsSun.xyz), 0.0) + Ambient(normal);
#else
  vec3 light = sunLight.rgb * (Sunlit() * max(vShadow.w * side, 0.0));
#endif
#if LAMPS > 0
  for (int i = 0; i < LAMPS * 3; i += 3) {
    vec3 toLamp = uLamps[i].xyz - vPosition;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float reach = max(1.0 - squared * uLamps[i].w, 0.0);
    reach *= clamp(uLamps[i + 1].w - dot(toLamp, uLamps[i + 2].xyz), 0.0, 1.0);
    vec3 arriving = uLamps[i + 1].rgb * (reach * reach);
    // Wrapped a little, so that a headlight skimming the road still lights it.
    light += arriving * max(dot(normal, toLamp) * 0.75 + 0.25, 0.0);
#ifdef SHINY
    glints += arriving * Glint(dot(mirrored, toLamp), sharpness);
    coatGlints += arriving * Glint(dot(mirrored, toLamp), 160.0);
#endif
  }
#endif
  vec3 pattern = texel.rgb * texel.rgb;
#ifdef SHINY
  vec3 albedo = vColor.rgb * pattern;
  float grazing = 1.0 - abs(dot(view, normal));
  grazing *= grazing * grazing;
  vec3 sharp = Surroundings(mirrored);
  vec3 reflection = mix(Ambient(mirrored) * 1.2, sharp, uSurface.x) + glints * (0.6 + uSurface.x * 4.0);
  vec3 tint = mix(vec3((0.05 + 0.2 * grazing) * uSurface.x), albedo, uSurface.y);
  vec3 coat = (sharp * (0.02 + 0.33 * grazing) + coatGlints * 2.5) * uSurface.z;
  vec3 color = ToScreen(albedo * light * (1.0 - uSurface.y) + reflection * tint + coat + vLight.rgb * pattern);
  alpha = min(alpha + coat.g * alpha, 1.0);
#else
  vec3 color = ToScreen((vColor.rgb * light + vLight.rgb) * pattern);
#endif
#endif
#ifdef ADDITIVE
  oColor = vec4(color, alpha * (1.0 - vLight.w));
#else
  oColor = vec4(mix(color, horizon.rgb, vLight.w), alpha);
#endif
#endif
}
)";

// Needs no vertex attributes: the ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3),
// one triangle that covers the whole screen without a diagonal seam. With z and w both 1 it lies
// on the far plane, so the depth test has to accept a depth of exactly 1 for the sky to show. vRay
// is left unnormalised because only then does it interpolate correctly between the corners; the
// fragment shader normalises it.
inline constexpr const char* kSkyVertex = R"(
out vec3 vRay;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 1, 1);
  vRay = (screenToWorld * vec4(corner, 1, 0)).xyz;
}
)";

// Height is held at 0 below the horizon, so rays there take the horizon's colour, and straight up
// gives the zenith's. The sun's disc ends where offSun reaches 5/9000, about 1.9 degrees from its
// centre, with a wide glow around it. Each star cell is hashed from its direction alone, which
// keeps stars in place between frames, and only a chance above 0.93 lights one. Clouds lie on a
// flat layer: the 0.2 added to the height avoids dividing by zero at the horizon, where cover also
// fades to nothing. Cloud red decides where cover begins, green how bright it is.
inline constexpr const char* kSkyFragment = R"(
uniform sampler2D uTexture;
in vec3 vRay;
out vec4 oColor;

void main() {
  vec3 ray = normalize(vRay);
  float height = max(ray.y, 0.0);
  vec3 color = mix(zenith.rgb, horizon.rgb, (1.0 - height) / (1.0 + height * 3.5));
  float offSun = 1.0 - dot(ray, towardsSun.xyz);
  vec3 disc = mix(vec3(1, 0.94, 0.76), vec3(0.8, 0.86, 1), zenith.w);
  color += disc * (clamp(5.0 - offSun * 9000.0, 0.0, 1.0) + (0.4 - 0.25 * zenith.w) / (1.0 + offSun * 90.0)) *
           min(height * 20.0, 1.0);
#ifdef STARS
  vec3 cell = ray * 110.0;
  vec3 scatter = fract(floor(cell) * vec3(0.1031, 0.1030, 0.0973));
  scatter += dot(scatter, scatter.yzx + 33.33);
  float chance = fract((scatter.x + scatter.y) * scatter.z);
  color += max(1.0 - length(fract(cell) - 0.5) * 3.2, 0.0) * max(chance - 0.93, 0.0) * 26.0 * zenith.w *
           min(height * 5.0, 1.0);
#endif
  vec2 cloud = texture(uTexture, ray.xz / (height + 0.2) * 0.17 + horizon.w * 0.002).rg;
  float cover = smoothstep(0.0, 0.13, cloud.r - 0.78 + min(clouds.w, 0.75) * 0.34) * min(height * 6.0, 0.92);
  oColor = vec4(mix(color, mix(mix(clouds.rgb, color, 0.45), clouds.rgb, cloud.g), cover), 1);
}
)";

// The transform is a scale in xy and an offset in zw. With (2/800, -2/600, -1, 1), pixel (400,
// 300) lands at (0, 0), the middle of the screen, and y runs downwards. Attribute locations match
// those of the surface shader, with 1, its normal, left out.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec4 uUvTransform;  // pixels to clip space
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition * uUvTransform.xy + uUvTransform.zw, 0, 1);
  vUv = aUv;
  vColor = aColor;
}
)";

// Colours are written as they come, with neither squaring nor ToScreen, so they are screen
// colours. A white texel leaves the vertex colour alone and scales its alpha: (1, 0, 0, 0.5) times
// (1, 1, 1, 0.5) is (1, 0, 0, 0.25). Nothing is discarded, so transparency depends on blending.
inline constexpr const char* kOverlayFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
  oColor = vColor;
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv);
#endif
}
)";

}  // namespace palun::glsl
