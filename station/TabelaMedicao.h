#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

// Tank gauge tables (TABELAMEDICAO): for one tank geometry, the litres held at each whole
// centimetre of height. A table has no code of its own: its three dimensions are its key.
namespace posto {

inline constexpr int AlturasMaximas = 999; // three digits

// Capacity in whole litres, diameter and length in metres with three decimals, as stored and as
// every lookup compares them.
struct DimensoesTabela
{
    Decimal capacidade;
    Decimal diametro;
    Decimal comprimento;

    // The values at their stored precision (the shared rounding); a tank registered with
    // 2,5 m is the table of 2,500.
    DimensoesTabela normalizadas() const;
    bool validas() const;
    bool operator==(const DimensoesTabela &o) const;
};

struct AlturaTabela
{
    QString altura; // "001".."999"
    Decimal litragem;
};

// The first failing dimension check (capacity, diameter, length in that order), refused in the
// "Informação" box at the field it names ("Capacidade", "Diametro", "Comprimento").
shell::Recusa FConfereDimensoes(const DimensoesTabela &d);

// A typed or shown volume (shell::FLeNumeroDigitado, three decimals); 0 when no number.
Decimal FVolumeDigitado(const QString &texto);

// The grid of the form, headless: one line per height, heights consecutive from "001".
class EditorTabelaMedicao
{
public:
    struct Linha
    {
        QString altura; // empty on a line that has none yet
        QString volume; // as typed or as shown
    };

    EditorTabelaMedicao() { limpa(); }

    // One blank line without a height.
    void limpa();
    // A new table: the first line gets "001".
    void iniciaNova();
    void carrega(const std::vector<AlturaTabela> &alturas);

    int quantidade() const { return int(m_linhas.size()); }
    const Linha &linha(int i) const { return m_linhas.at(std::size_t(i)); }
    void defineVolume(int i, const QString &texto);

    // Checks the volume of a line: rewritten "0.000"-formatted when above zero; otherwise the
    // message shown and the cell set to "1".
    QString confereVolume(int i);

    // Enter on a line: its volume checked, then a line one centimetre higher appended when the
    // last line has a height. The line the cursor goes to (the last one; the same line after a
    // refusal), and the refusal in the "Informação" box at the grid ("GridTabela").
    struct Movimento : shell::Recusa
    {
        int linha = 0;
    };
    Movimento enter(int i);
    // Insert: a new line at the end, numbered one above the last (heights stay consecutive).
    Movimento insere();
    // Delete: the line removed, the following lines moved up a centimetre. False when there is
    // nothing to delete (line 1 without a height).
    bool podeExcluir() const;
    void exclui(int i);

    // What Ok saves: a last line without volume dropped, then every volume checked. Throws
    // ErroNegocio with the message (and `linhaFalha` set) when the grid holds nothing or a
    // volume is refused.
    std::vector<AlturaTabela> paraGravar(int *linhaFalha = nullptr);

private:
    static QString proximaAltura(const QString &altura);
    static Movimento movimento(int linha, const QString &recusa = {});
    std::vector<Linha> m_linhas;
};

bool FExisteTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d);
std::vector<AlturaTabela> FLeTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d);
// The distinct tables, in key order.
std::vector<DimensoesTabela> FListaTabelasMedicao(db::Conexao &conexao);
// The litres at a height (padded to three digits), compared by value; empty when the table has
// no such row.
std::optional<Decimal> FLitragemTabela(db::Conexao &conexao, const DimensoesTabela &d, const QString &altura);

// Replaces the stored table with the given heights in one transaction (the caller's, or one of
// its own). An empty list is refused ("Nenhuma litragem foi digitada!") and so are more than 999
// heights, heights out of order and volumes not above zero; a failure leaves the old table.
void PGravaTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d,
                         const std::vector<AlturaTabela> &alturas);
// Deletes the table, in one transaction.
void PExcluiTabelaMedicao(db::Conexao &conexao, const DimensoesTabela &d);

// The printout's lines: the three fields as keyed, the rules, the column titles and the heights
// laid out in four blocks side by side.
void PMontaImpressaoTabela(shell::PedidoLista &pedido, const QString &capacidade, const QString &diametro,
                           const QString &comprimento, const std::vector<AlturaTabela> &alturas);
// Lines per block: 10 up to nine heights, otherwise (n + 1) / 4 + 1.
int FLinhasPorBloco(int alturas);

} // namespace posto
