#include "printing/BarrasCodigo.h"

#include <zint.h>

namespace impressao {

BarrasCodigo FBarrasCodigo(int simbologia, const QByteArray &dados)
{
    BarrasCodigo b;
    if (dados.isEmpty())
        return b;
    zint_symbol *s = ZBarcode_Create();
    if (!s)
        return b;
    s->symbology = simbologia;
    s->show_hrt = 0;
    s->scale = 0.5f; // one pixel per module
    s->height = 10.0f;
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(dados.constData()), int(dados.size())) <
            ZINT_ERROR &&
        ZBarcode_Buffer(s, 0) < ZINT_ERROR && s->bitmap) {
        // One row across the middle holds every bar.
        const int y = s->bitmap_height / 2;
        const unsigned char *linha = s->bitmap + y * s->bitmap_width * 3;
        int inicio = -1;
        for (int x = 0; x <= s->bitmap_width; ++x) {
            const bool escuro = x < s->bitmap_width && linha[x * 3] < 128;
            if (escuro && inicio < 0)
                inicio = x;
            else if (!escuro && inicio >= 0) {
                b.barras.append({inicio, x - inicio});
                inicio = -1;
            }
        }
        b.modulos = s->bitmap_width;
    }
    ZBarcode_Delete(s);
    return b;
}

} // namespace impressao
