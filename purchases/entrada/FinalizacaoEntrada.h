#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/LivrosFiscais.h"
#include "purchases/entrada/PortasGravacao.h"
#include "purchases/entrada/PrecosVendaEntrada.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Contabil.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Respostas.h"

#include <optional>
#include <vector>

// "&Finaliza NF" once the items' CFOPs and the totals passed: the questions first (asked by the form before
// the unit), then one unit of work that writes the deferred payables, the ledger's costs, the sale prices,
// the fiscal books, the accounting and FINALIZADO "S": all of it or none, run again whole after a lock
// conflict.
namespace compras {

inline const QString kMsgNotaSemItens =
    QStringLiteral("Esta nota fiscal não possui itens, deseja realmente finalizá-la?");
inline const QString kMsgItemEmEdicao = QStringLiteral(
    "Você está em modo de inclusão/alteração.\rPara salvar a alteração ou inclusão de um item clique em "
    "<OK>\rou clique em <Cancelar> para sair do modo de inclusão/alteração.");
inline const QString kMsgErroFinalizacao = QStringLiteral("Erro ao finalizar a nota fiscal.\rMotivo: ");
inline const QString kMsgErroPagarFinal =
    QStringLiteral("Não foi possível gerar o movimento de contas a pagar.\rMotivo: ");

enum class DestinoFinalizacao
{
    Nenhum,        // refused or cancelled: the form stays
    Cabecalho,     // finalised (or only consulted): back to the header page
    LivrosFiscais, // the book tab is shown with `livros`; its confirmation finalises
    RevisaoPrecos, // finalised; the sale-price review shows `precos`
};

struct ResultadoFinalizacao
{
    shell::Recusa recusa{};
    std::optional<shell::PedidoConta> pedidoConta; // an account to pick, then run again
    DestinoFinalizacao destino = DestinoFinalizacao::Nenhum;
    LivrosEntrada livros;
    std::vector<LinhaPrecoVenda> precos;
    std::vector<shell::Aviso> avisos;
    bool rateioCentroCusto = false; // the payables go to the cost-centre apportionment dialog
};

// BtFinalizaNfClick: the entry with no items asks kMsgNotaSemItens (through `respostas`), an item being keyed
// refuses; in consultation nothing is written; an operation with books (GERALIVROS "0"/"1") proposes them;
// otherwise the unit runs.
ResultadoFinalizacao FFinalizaEntrada(db::Conexao &conexao, EntradaProdutos &e,
                                      const shell::Respostas &respostas,
                                      const PortasGravacao &portas = portasGravacao());

// BtConfirmaLivroClick: the books checked (FConfereLivrosFiscais), then the same unit with the books written.
ResultadoFinalizacao FConfirmaLivrosFiscais(db::Conexao &conexao, EntradaProdutos &e,
                                            const LivrosEntrada &livros, const shell::Respostas &respostas,
                                            const PortasGravacao &portas = portasGravacao());

// The books proposed for the stored entry (PCarregaLivrosFiscais over its rows).
LivrosEntrada FLivrosPropostos(db::Conexao &conexao, const EntradaProdutos &e);

} // namespace compras
