#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <vector>

// Print-position layouts: one row per printed field or per setting. The printouts walk a layout
// in its primary order (Posicao) and stop at the first row that is not printed or is fixed, so
// the printed rows must come first; setting rows are found by name and never printed.
namespace cadastros {

struct LinhaLayout
{
    int posicao = 0;
    QString nome;
    int linha = 0, coluna = 0, tamanho = 0, decimais = 0;
    QString tabela, campo, tabelaChave, campoChave, rotulo;
    QString tipo;                // "A" a dataset field; other values a computed field
    QString dadoProduto;         // "S" item column
    QString selecionadoImpresso; // "S" printed, or the setting is on
    QString fixo;                // "S" a setting row
    QString dadoUltimaPagina;
    QString asteriscosSeNaoUltPagina;
    QString soImprimeNaPrimeira;
    QString manterEspacos;

    bool impressa() const { return selecionadoImpresso == QLatin1String("S") && fixo != QLatin1String("S"); }
};

struct DescricaoLayout
{
    QString tabela;
    QString titulo;
    QStringList parametros;   // names of the setting rows, kept with Fixo "S"
    QStringList obrigatorias; // setting rows every layout carries
    bool porFilialSerie = false;
};

// TABULANF, TABULANFEMP, TABULANFD, TABULASERVICO, TABULAPD, TABULADP.
const std::vector<DescricaoLayout> &layoutsNotaFiscal();
// TABPDV, TABPDV2.
const std::vector<DescricaoLayout> &layoutsPdv();

// One stored layout row as the editors and the printouts read it; the columns an older table lacks
// are empty.
LinhaLayout FLinhaLayoutDe(const db::Linha &linha);

// The order a layout is stored in: printed rows first, then the other field rows, then the
// setting rows, each group keeping its relative Posicao; setting rows marked Fixo "S", the
// mandatory ones added when missing; Posicao renumbered from 1.
std::vector<LinhaLayout> FOrdenaLayout(const DescricaoLayout &layout, std::vector<LinhaLayout> linhas);

class ServicoLayout
{
public:
    ServicoLayout(db::Conexao &conexao, const DescricaoLayout &layout);

    // The rows in print order (a branch's series for TABULANFEMP), with the setting rows the
    // layout lacks appended, not yet stored.
    std::vector<LinhaLayout> carrega(const QString &codEmpresa = {}, const QString &serie = {}) const;
    // Replaces the layout (of that branch and series) in one transaction, in FOrdenaLayout's
    // order. ErroNegocio for a row without a name or a setting row given twice.
    void grava(const std::vector<LinhaLayout> &linhas, const QString &codEmpresa = {},
               const QString &serie = {});

private:
    QStringList colunasExtras() const;

    db::Conexao &m_conexao;
    const DescricaoLayout &m_layout;
};

} // namespace cadastros
