#pragma once

#include "reports/financial/FluxoAnalitico.h"

#include <QDateTime>
#include <QString>

// The analytic cash flow as a spreadsheet: the same rows, totals and running balance as its pages,
// written cell by cell into a sheet.
namespace relatorios {

struct EstiloCelula
{
    enum class Alinhamento
    {
        Esquerda,
        Centro,
        Direita
    };
    QString fonte = QStringLiteral("Arial");
    int tamanho = 8;
    bool negrito = false, italico = false;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QString formato; // the cell's number format ("@" text, "#"); empty: general
    bool operator==(const EstiloCelula &) const = default;
};

// Where the cells go: a cell by its name ("A8"), its text and style.
class Planilha
{
public:
    virtual ~Planilha() = default;
    virtual void celula(const QString &endereco, const QString &texto, const EstiloCelula &estilo) = 0;
};

// An .xlsx file: the cells kept until `grava` writes the workbook; throws ErroNegocio when it cannot.
class PlanilhaXlsx : public Planilha
{
public:
    explicit PlanilhaXlsx(QString arquivo);
    void celula(const QString &endereco, const QString &texto, const EstiloCelula &estilo) override;
    void grava();

private:
    struct Celula
    {
        int linha, coluna;
        QString texto;
        EstiloCelula estilo;
    };
    QString m_arquivo;
    std::vector<Celula> m_celulas;
};

// The sheet: the heading rows 1 to 6, the balance rows from 8 and one empty row, then the days (a row
// per title or cheque, hidden or not counted rows left empty, each group's subtotal followed by an
// empty row, the day total and two rows on), the report total and the closing note. A stop writes the
// interruption text in the next row and ends there.
Desfecho PExportaFluxoAnalitico(const std::vector<LinhaFluxo> &linhas, const FiltrosFluxoAnalitico &f,
                                const SaldosFluxo &saldos, const shell::Sessao &sessao,
                                const QDateTime &agora, Planilha &planilha, const Andamento &andamento);

} // namespace relatorios
