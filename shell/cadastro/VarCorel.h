#pragma once

#include "shell/cadastro/Grade.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>
#include <QStringList>
#include <vector>

// Listing configuration: the catalogue of a listing form's columns (table VARCOREL) with its
// default set, and the working set the user picks for the listings of one form instance.
//
// The working set lives with the listing form on its workstation (TListagemConfigurada), not in
// VARCOREL's ORDEM and SELECIONADO columns: a shared working set would let two workstations that
// list the same form overwrite each other's choice. Only "Definir como Padrão" writes the table.
namespace shell {

struct LinhaVarCorel
{
    int ORDPAD = 999;
    QString TABELA, CAMPO, NOMEFORM, DESCRICAO;
    bool PADRAO = false;
    int TAMANHO = 0;
    QString MASCARA;
    bool CALCULADO = false;
    QString FORMULA;
    bool TOTALCOL = false;
};

class TVarCorelDao
{
public:
    explicit TVarCorelDao(db::Conexao &conexao) : m_conexao(conexao) {}
    // The rows of a form in display order (VARCORE2: NOMEFORM, ORDPAD).
    std::vector<LinhaVarCorel> linhas(const QString &nomeForm) const;
    // Makes these descriptions, in order, the default set of the form; the others leave it.
    void definePadrao(const QString &nomeForm, const QStringList &descricoes);

private:
    db::Conexao &m_conexao;
};

// The columns of a listing: titles, widths in pixels and the 11 attribute cells per column
// (TABELA, CAMPO, index, width, CALCULADO, FORMULA, TOTALCOL, "0", MASCARA, DESCRICAO, TAMANHO).
struct ColunasRelatorio
{
    QStringList titulos;
    std::vector<int> larguras;
    LinhasGrade atributos;
    QStringList totais; // "0" per column until the listing fills them
};

// The listing form's view of its catalogue and its working set.
class TListagemConfigurada
{
public:
    TListagemConfigurada(db::Conexao &conexao, const QString &nomeForm);

    const QString &NomeFormRelatorio() const { return m_nomeForm; }
    const std::vector<LinhaVarCorel> &linhas() const { return m_linhas; }
    // The default set and the working set, as descriptions in display order.
    QStringList padrao() const;
    const QStringList &selecionados() const { return m_selecionados; }
    bool configurou() const { return m_configurou; }

    // Re-reads the catalogue; the working set starts as the default set.
    void PCarregaOrdemPadrao();
    // The configuration dialog's Ok: the working set becomes these descriptions (unknown ones
    // are skipped); with definirPadrao they become the default set for every workstation too.
    void defineSelecionados(const QStringList &descricoes, bool definirPadrao);
    // The listing form closes: its working set is dropped.
    void PRestauraOrdemColunas();

    // The columns of the working set (selecionados) or of the default set; false when none.
    bool FMontaColunasRelatorio(bool selecionados, ColunasRelatorio &colunas) const;

private:
    db::Conexao &m_conexao;
    QString m_nomeForm;
    std::vector<LinhaVarCorel> m_linhas;
    QStringList m_selecionados;
    bool m_configurou = false;
};

// Finishes a filled listing: masked columns are rewritten with their mask (cells read as numbers
// after removing the thousands separators; a cell that is no number throws ErroConversao and
// leaves the rest as they are); total cells still "0" are emptied, the others masked.
void PFormataGradeRelatorio(LinhasGrade &listagem, QStringList &totais, const LinhasGrade &atributos);

// The column header of a text listing: each title, then blanks up to its size + 3 (2 when the
// size leaves less); inicios gets where each column starts.
QString FCabecalhoColunasRelatorio(const ColunasRelatorio &colunas, std::vector<int> &inicios);

// What the dialog asks on Ok with nothing selected.
inline const QString PerguntaSaiSemCampos =
    QStringLiteral("Nenhum campo foi selecionado para o relatório!\rDeseja realmente sair?");

// The lists of the dialog "Configuração de Consultas e Relatórios"; the warnings are kept in
// `mensagens` for the dialog to show.
class TConfigVendasListas
{
public:
    TConfigVendasListas(const TListagemConfigurada &listagem);
    QStringList visiveis;     // every description, alphabetical
    QStringList selecionados; // starts from the default set
    bool definirPadrao = false;
    // The filter text shown with the dialog: "NOMEFORM = 'FFILTROFO'".
    QString filtro;
    std::vector<Aviso> mensagens; // of the last calls, in order; the dialog shows and empties them

    // Refused when the catalogue has no row for the form.
    Recusa ativa() const;
    void adiciona(int indiceVisivel);
    void remove(int indiceSelecionado);
    int sobe(int indice);
    int desce(int indice);
    // True when the dialog may close; writes the working set (and the default) unless empty. With
    // nothing selected the dialog asks PerguntaSaiSemCampos first: `saiSemCampos` is the answer.
    bool ok(TListagemConfigurada &listagem, bool saiSemCampos = false);
};

} // namespace shell
