#pragma once

#include "shell/cadastro/Cadastro.h"
#include "shell/cadastro/Modos.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// Promotional fuel prices per market segment (SEGMPROM): the segment check, the list of a
// segment, its one save and deletion, the segments that have prices and the printout.
namespace posto {

// The register the screen runs on: one record per segment that has prices.
const shell::DescricaoCadastro &descricaoPrecosSegmento();

struct PrecoSegmento
{
    QString codProd, descricao;
    Decimal preco;
};

// The segment typed on the screen, padded to 3: blank refused (a blank key would select every
// segment's rows), registered in CADSEGM, with prices or not as the mode asks ("I" none, others
// some). Empty when accepted; `codigo` gets the padded code.
QString FValidaSegmentoProm(db::Conexao &conexao, const QString &digitado, shell::ModoTela modo,
                            QString &codigo);

// The segment's prices by product, described from PRODUTO.
std::vector<PrecoSegmento> FLePrecosSegmento(db::Conexao &conexao, const QString &codSegmento);
// Replaces the segment's prices by the rows with a product code, in one transaction (rolled back
// and reported on any failure). A blank segment or a list without products is refused.
void PGravaPrecosSegmento(db::Conexao &conexao, const QString &codSegmento,
                          const std::vector<PrecoSegmento> &precos);
void PExcluiPrecosSegmento(db::Conexao &conexao, const QString &codSegmento);

struct SegmentoComPreco
{
    QString codigo, descricao; // empty description: no longer in CADSEGM
};
std::vector<SegmentoComPreco> FSegmentosComPreco(db::Conexao &conexao);

// "Relatorio de Preços Promocionais" (width 101), by segment, product and grade.
shell::PedidoLista FRelatorioPrecosSegmento(db::Conexao &conexao, const shell::Sessao &sessao);

} // namespace posto
