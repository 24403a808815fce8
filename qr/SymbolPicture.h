// Pictures of a symbol: pure black modules on pure white, every pixel exact.
#pragma once

#include <vector>
#include <wx/image.h>

#include "qr/ModuleMatrix.h"

namespace tavlo {

// For each of targetSize indices, the source index it copies under the toolkit's normal-quality
// (nearest-neighbour) scaling: step = floor(sourceSize * 65536 / targetSize), index i copies
// floor(i * step / 65536). Both sizes >= 1.
std::vector<int> NearestSourceIndices(int sourceSize, int targetSize);

// The symbol bitmap: width x width pixels, one per module, (0,0,0) dark and (255,255,255)
// light, no border; RGB without alpha.
wxImage RenderSymbolBitmap(const ModuleMatrix& matrix);

// The symbol bitmap scaled to edge x edge pixels, pixel for pixel what
// RenderSymbolBitmap(matrix).Scale(edge, edge, wxIMAGE_QUALITY_NORMAL) gives, made straight
// from the modules. edge >= 1.
wxImage ScaleSymbol(const ModuleMatrix& matrix, int edge);

// The symbol at exactly moduleDots x moduleDots pixels a module, with quietModules light modules
// around it: (width + 2 * quietModules) * moduleDots pixels a side. moduleDots >= 1.
wxImage ModulePicture(const ModuleMatrix& matrix, int moduleDots, int quietModules);

// An all-white RGB picture of width x height pixels (both >= 1).
wxImage WhitePicture(int width, int height);

// The preview: the symbol scaled to edge x edge, no border. kPreviewEdge is its size on a
// 96-dpi screen; a larger screen scale gets a picture drawn for its own pixels, edge >= 1.
inline constexpr int kPreviewEdge = 220;
wxImage MakePreviewPicture(const ModuleMatrix& matrix, int edge = kPreviewEdge);

// The saved picture: saveSize x saveSize, a 1-pixel white border around the symbol scaled to
// (saveSize - 2) x (saveSize - 2) at (1, 1). saveSize >= 3.
wxImage MakeSavedPicture(const ModuleMatrix& matrix, int saveSize);

}  // namespace tavlo
