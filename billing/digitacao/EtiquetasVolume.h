#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}
namespace impressao {
class TPrintFast;
}

// "Emissão de Etiquetas de Volume de NF": the branch's issued invoices of a period and client,
// marked and their volume counts corrected, then one label per volume through the text engine.
// Nothing is written to the database.
namespace faturamento {

inline const QString kCaptionEtqVol = QStringLiteral("Emissão de Etiquetas de Volume de NF");
inline const QString kMsgEtqDataIniMaior = QStringLiteral("A data inicial não pode ser maior que a final!");
inline const QString kMsgEtqDataFimMenor = QStringLiteral("Data final não pode ser menor que a inicial!");
inline const QString kMsgEtqDataInvalida = QStringLiteral("Data inválida!");
inline const QString kMsgEtqSemNotas =
    QStringLiteral("Não foram encontrados dados para emissão de etiquetas!");
inline const QString kMsgEtqVolumeZero =
    QStringLiteral("O valor do volume não pode ser menor ou igual a zero.");
inline const QString kMsgEtqNenhumaMarcada =
    QStringLiteral("Nenhuma NF foi selecionada para a impressão da etiqueta!");
inline const QString kLegendaMarcarTodos = QStringLiteral("&Marcar Todos");
inline const QString kLegendaDesmarcarTodos = QStringLiteral("&Desmarcar Todos");
// The report key of the labels' printer settings: the entry form's.
inline const QString kRelatorioEtqVol = QStringLiteral("FDigEmNf");

// A date field's check: the completed text, or the refusal (the field cleared and focused).
struct DataEtiqueta
{
    QString texto;
    shell::Recusa recusa{};
};
// DatainiExit2: a blank start is 01/01/1901; a start after a filled end is refused.
DataEtiqueta DatainiExit2(const QString &dataIni, const QString &dataFim, const QDate &hoje, int anoBase);
// DataFimExit2: a blank end is 01/01/2999; an end before a filled start is refused.
DataEtiqueta DataFimExit2(const QString &dataIni, const QString &dataFim, const QDate &hoje, int anoBase);

// CodClienteEtqExit2 for a typed code (the form opens the client search on an empty one): the code
// zero-padded to eight and checked as every sale's client is; `nome` the accepted client's.
struct ClienteEtiqueta
{
    QString codigo, nome;
    shell::Recusa recusa{};
};
ClienteEtiqueta CodClienteEtqExit2(db::Conexao &conexao, const QString &codigo);

// One row of GridNf.
struct NotaEtiqueta
{
    QString marca; // "*" marked
    QString numNf, serie, emissao, volume, codCliente;
    bool marcada() const { return marca == QLatin1String("*"); }
};

// The volume count as the grid shows it ("##,###,##0") and as printing reads it.
QString FFormataVolume(qint64 volumes);
qint64 FVolumesDaLinha(const QString &texto);

// The grid's rows and marks.
class EtiquetasVolume
{
public:
    std::vector<NotaEtiqueta> linhas;
    bool todosMarcados = false; // BtMarcarEtq says "&Desmarcar Todos"

    // BtFiltrarClick: the branch's invoices issued between the dates, of the client and, when
    // given, of the number (zero-padded to eight); the marks start blank. False when none.
    bool FBusca(db::Conexao &conexao, const shell::Sessao &sessao, const QDate &inicio, const QDate &fim,
                const QString &codCliente, const QString &numNf);
    // A double click, or Space/Enter outside the volume column.
    void PAlternaMarca(int linha);
    // BtMarcarEtq: every row marked, or every row unmarked when all were.
    void PMarcaTodos();
    QString legendaMarcar() const { return todosMarcados ? kLegendaDesmarcarTodos : kLegendaMarcarTodos; }
    // The volume typed in a row: reformatted when above zero, refused otherwise.
    shell::Recusa FConfirmaVolume(int linha, const QString &texto);
    // BtLimparEtq.
    void PLimpa();
    // The printing's first check.
    shell::Recusa FConfereMarcadas() const;
};

// The labels of the marked rows, in grid order, one per volume: 12 lines each, or 6 on the sheets
// of 12 labels (89x23mm).
void PEscreveEtiquetasVolume(impressao::TPrintFast &pf, db::Conexao &conexao, const shell::Sessao &sessao,
                             const std::vector<NotaEtiqueta> &linhas, bool dozePorFolha);

} // namespace faturamento
