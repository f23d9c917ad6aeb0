#include "pdv/ui/FiltrosSolicitacao.h"

#include "pdv/solicitacoes/SolProdNaoDisp.h"
#include "products/ui/PesqProduto.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QLineEdit>

namespace pdv {

namespace {

// Refused: both fields emptied, the focus back on the code.
bool recusa(QLineEdit *codigo, QLineEdit *nome, const QString &mensagem)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), mensagem);
    codigo->clear();
    nome->clear();
    codigo->setFocus();
    return false;
}

} // namespace

bool FConfereClienteFiltro(QWidget *pai, db::Conexao &conexao, QLineEdit *codigo, QLineEdit *nome,
                           bool abrePesquisa)
{
    if (codigo->text().trimmed().isEmpty()) {
        if (!abrePesquisa)
            return true;
        const auto escolhido = cadastros::TFPesqCliente::FEscolhe(pai, &conexao);
        if (!escolhido || escolhido->codigo.trimmed().isEmpty()) {
            codigo->clear();
            nome->clear();
            return true;
        }
        codigo->setText(escolhido->codigo.trimmed());
    }
    const QString cod = shell::FZeroEsquerda(codigo->text().trimmed(), 8);
    const TDadosCliente d = TClassSolProdNaoDispDAO(conexao).FCarregaCliente(cod);
    if (d.Nome.isEmpty())
        return recusa(codigo, nome, kMsgClienteNaoCadastradoSolicitacao);
    codigo->setText(cod);
    nome->setText(d.Nome);
    return true;
}

bool FConfereProdutoFiltro(QWidget *pai, db::Conexao &conexao, QLineEdit *codigo, QLineEdit *descricao,
                           bool abrePesquisa)
{
    if (codigo->text().trimmed().isEmpty()) {
        if (!abrePesquisa)
            return true;
        const auto escolhido = produtos::FPesquisaProduto(pai, &conexao);
        if (!escolhido || escolhido->codProd.trimmed().isEmpty()) {
            descricao->clear();
            return true;
        }
        codigo->setText(escolhido->codProd.trimmed());
    }
    const QString cod = shell::FZeroEsquerda(codigo->text().trimmed(), 6);
    const TDadosProduto p = TClassSolProdNaoDispDAO(conexao).FCarregaProduto(cod);
    if (p.CodProd.isEmpty())
        return recusa(codigo, descricao, kMsgProdutoInvalidoSolicitacao);
    codigo->setText(cod);
    descricao->setText(p.Descricao);
    return true;
}

} // namespace pdv
