#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/PortasGravacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The serial numbers of an entry item: the rules of the serial dialog ("Controle de Série (Entradas)"),
// the replacement of a typed serial ("Troca Série"), whether the item still lacks serials and the removal
// of an item's or entry's serials. The dialog works on its own copy of the item's serials: only its OK
// hands a list and a quantity back; the database is read to refuse a serial already in stock.
namespace compras {

// PARAFAT.TamanhoSerial: the longest serial the installation takes (20 at most, 20 when unset).
int FTamanhoSerial(db::Conexao &conexao);
// At most 20 characters; letters A-Z and a-z, digits and "-" only.
bool FValidaTamanhoSerie(const QString &serie);
bool FValidaCaracteresSerie(const QString &serie);

// A current CONTSER row of the serial at or below movement "50" (the serial is in stock) that is not this
// entry's own.
bool FSerieEmEstoque(db::Conexao &conexao, const ChaveEntrada &chave, const QString &codProd,
                     const QString &numSerie);

// The item the dialog works for, copied from the entry.
struct ItemSeriesEntrada
{
    QString codEmpresa, codFornec, nomeFornecedor, numeroNf, codProd, descricao;
    Decimal quantidade, precoNf;
    QDate dataMovimento;
    int tamanhoSerial = 20;
};

// What the dialog hands back on OK: the item's serials in grid order and the quantity after the rows added
// with Insert and removed with Delete.
struct SeriesConfirmadas
{
    std::vector<SerieEntrada> series;
    Decimal quantidade;
};

// TFContSer's rules over its grid (one serial per row, rows from 0 here).
class ControleSerieEntrada
{
public:
    // FormCreate and FCarregaItens: the entry's serials of the product fill the rows; the rows are as many as
    // the larger of the serials and the quantity taken up to the next whole number, at least one.
    ControleSerieEntrada(ItemSeriesEntrada item, const std::vector<SerieEntrada> &daEntrada);

    const ItemSeriesEntrada &item() const { return m_item; }
    const QStringList &linhas() const { return m_linhas; }
    void defineTexto(int linha, const QString &texto);
    Decimal quantidade() const { return m_quantidade; }
    bool editavel() const { return !m_quantidade.zero(); }
    bool seriesCarregadas() const { return m_carregadas; }
    bool numeracaoHabilitada() const { return m_numeracao; }
    // The row the cursor is on; the control to focus after a step ("SgItens", "BtOk", "EdtNumIni"); whether
    // the numbering edits are to be cleared.
    int cursor = 0;
    QString foco;
    bool limpaNumeracao = false;

    // A serial locked in the entry (blocked, reserved or gone out): never edited, deleted or cleared.
    bool bloqueada(int linha) const;
    // FValidaNumSer: blank, longer than TamanhoSerial, or repeated in any other row (case counts). A
    // failure clears the cell.
    shell::Recusa FValidaNumSer(int linha);
    // Enter (and the vertical moves) on a row: a filled row checked; Enter then checks the characters and
    // moves down over locked serials; `saiDaGrade` when it went past the last row.
    shell::Recusa enter(int linha, bool tecladoEnter = true);
    bool saiDaGrade = false;
    // Insert: a row added (and one unit) only when the last row holds a serial.
    bool insere();
    // Delete: the refusal of a single empty row or of a locked serial, else the question to ask; `exclui`
    // removes the row and takes one unit off once answered Yes.
    shell::Recusa podeExcluir(int linha) const;
    void exclui(int linha);
    // "&Numerar" from the cursor's row: as many numbers as rows remain, left-filled to the longer text.
    shell::Recusa BtNumSerieClick(const QString &inicio, const QString &fim);
    // "&Limpar": every unlocked serial cleared.
    void BtLimparClick();
    // "&OK": the final checks (a refusal keeps the dialog open); accepted, the serials to hand back.
    shell::Recusa BtOkClick(db::Conexao &conexao, const ChaveEntrada &chave);
    SeriesConfirmadas PSalvaNumSer() const;

    // Any key released: the numbering offered exactly while no row holds a serial.
    void atualizaNumeracao();

private:
    bool algumaDigitada() const;
    QString textoTamanho() const;

    ItemSeriesEntrada m_item;
    std::vector<SerieEntrada> m_copia; // the snapshot of the entry's serials
    QStringList m_linhas;
    Decimal m_quantidade;
    bool m_carregadas = false;
    bool m_numeracao = true;
};

// FFaltaInformarNumSer: the quantity rounded to a whole number is above the serials typed for the product.
bool FFaltaInformarNumSer(const EntradaProdutos &e, const QString &codProd);

// TFTrocaSerieEntProd's checks over the item's serials: the source serial typed for the product (its index),
// not locked, within TamanhoSerial; the destination within TamanhoSerial, not already typed, and not in
// stock (its current movement an entry, "50" and below).
struct OrigemTroca
{
    shell::Recusa recusa;
    std::optional<std::size_t> indice;
};
OrigemTroca SerieOrigemExit2(const std::vector<SerieEntrada> &series, const QString &codProd, QString &texto,
                             int tamanhoSerial);
shell::Recusa SerieDestinoExit2(db::Conexao &conexao, const ChaveEntrada &chave,
                                const std::vector<SerieEntrada> &series, const QString &codProd,
                                QString &texto, int tamanhoSerial);
// BtOkItensClick: both checks, then the source's number replaced by the destination.
shell::Recusa FTrocaSerie(db::Conexao &conexao, const ChaveEntrada &chave, std::vector<SerieEntrada> &series,
                          const QString &codProd, QString &origem, QString &destino, int tamanhoSerial);

// The codes in double quotes joined by ", " with " e " before the last.
QString FJuntaProdutos(const QStringList &produtos);
// FApagaSerie: removes the entry's serials (of one product, or "*" for all) whose latest movement is still
// this entry; the products kept (their serials moved on) come back joined by FJuntaProdutos, empty when all
// went. In the caller's transaction.
QString FApagaSerie(db::Conexao &conexao, const shell::Sessao &sessao, const ChaveEntrada &chave,
                    const QString &produto);

} // namespace compras
