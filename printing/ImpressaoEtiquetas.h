#pragma once

#include "printing/Etiquetas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Conexao;
}

namespace impressao {

// Settings of one printed field (CONFIGETIQUETACAMPOS).
struct TCampo
{
    QString Nome, Mascara, Alinhamento, Rotulo, Codificacao;
    int TamanhoFonte = 0;
    double EspSuperior = 0;
    bool NaoQuebraLinha = false, Negrito = false, Italico = false;
};

// What the label canvas is asked to do, in layout units (1/2.45 inch) from the page's top left.
struct OperacaoEtiqueta
{
    enum Tipo
    {
        VaiPara,      // the cursor to (x, y)
        NovaLinha,    // one line of the current font down
        Texto,        // text at x on the cursor's line, by alignment
        CodigoBarras, // bar code at (x, y)
        NovaPagina
    };
    Tipo tipo = Texto;
    double x = 0, y = 0;
    QString texto{};                      // initialised: {tipo} and {tipo, x, y} leave it out
    QChar alinhamento = QLatin1Char('E'); // E left at x, C centred on x, D ending at x
    int tamanhoFonte = 0;
    bool negrito = false, italico = false;
    // Bar code: height, bar width, 0 EAN, 1 Code 128.
    double altura = 0, larguraBarra = 0;
    int modelo = 0;
};

// One row of the items grid: printed when marked, `quantidade` labels of its field values.
struct ItemEtiqueta
{
    bool marcado = false;
    QStringList valores;
    int quantidade = 0;
};

// Only the columns place a label across the sheet (LINHA 0 is a roll): a layout without them is
// refused, "Não é possível imprimir sua etiqueta caso ela não esteja tabulada!".
shell::Recusa FVerificaTabulacao(const LayoutEtiqueta &layout);
// Places the labels column by column, row by row, after `saltar` blank positions, and says what
// to draw. Codified values are written back into the items. Nothing for a layout
// FVerificaTabulacao refuses (the caller shows that first). A page break only comes before a label
// that needs it, so a full sheet does not leave an empty page behind.
std::vector<OperacaoEtiqueta> planejaEtiquetas(const LayoutEtiqueta &layout,
                                               const std::vector<TCampo> &campos,
                                               std::vector<ItemEtiqueta> &itens, int saltar);

// The field settings of a layout, in the order of its command's fields; fields without a row
// get the defaults.
std::vector<TCampo> carregaCampos(db::Conexao &conexao, const LayoutEtiqueta &layout);

} // namespace impressao

namespace impressao {

// The labels of a stored layout for the marked items; empty, with `recusa` set, when the layout
// does not exist or cannot be placed.
std::vector<OperacaoEtiqueta> preparaEtiquetas(db::Conexao &conexao, const QString &codEtiq,
                                               std::vector<ItemEtiqueta> &itens, int saltar,
                                               shell::Recusa &recusa);

} // namespace impressao
