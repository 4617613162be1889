#pragma once

// Registers the images of the custom controls. The library is static, so
// nothing would pull its resource object in on its own; the controls call
// this before they name an image.
void ensureWidgetResources();
