#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// "Pesquisa de Atividade de NFS-e" without its window: the NFS-e activities and service-list
// items (LISTASERVICOSNFSE, read only) in description order, the search that positions on a row,
// the columns shown for the branch's city layout, and what the product gets back.
namespace produtos {

struct AtividadeNFSe
{
    QString CodigoAtividade, DescricaoAtividade;
    Decimal AliquotaIss;
    QString CodigoListaServico, DescricaoListaServico;
};

class TAtividadesNFSe
{
public:
    void carrega(db::Conexao &conexao);
    const std::vector<AtividadeNFSe> &linhas() const { return m_linhas; }
    // The first row, in description order, whose activity code (or description) begins with the
    // text in any letter case; none: `atual` (the position stays).
    int localiza(const QString &texto, bool porDescricao, int atual) const;
    // The grid's headings; layouts 1 and 3 have no service-list columns.
    static QStringList colunas(int prefeitura);

private:
    std::vector<AtividadeNFSe> m_linhas;
};

// What the product form keeps after the dialog: the chosen row's codes, or, when it was left
// without a choice (or the list is empty), the codes it had. The form passes its current codes in.
void PSelecionaAtividade(const std::optional<AtividadeNFSe> &escolhida, QString &codigoAtividade,
                         QString &codigoListaServico);

} // namespace produtos
