#include "PortasEntrada.h"

#include "EntProd.h"
#include "purchases/entrada/Transferencias.h"
#include "shell/nucleo/Mensagens.h"

namespace compras {

namespace {

AbreListagemNotas &listagem()
{
    static AbreListagemNotas f;
    return f;
}

RecebeTransferencias &recebimento()
{
    static RecebeTransferencias f;
    return f;
}

ImportaNFe &importacao()
{
    static ImportaNFe f;
    return f;
}

} // namespace

void instalaImportacaoNFe(ImportaNFe importa)
{
    importacao() = std::move(importa);
}

void PImportaNFe(TFEntProd &form)
{
    if (!importacao()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("A importação de NF-e não está instalada."));
        return;
    }
    importacao()(form);
}

void instalaListagemNotas(AbreListagemNotas abre)
{
    listagem() = std::move(abre);
}

void instalaRecebimentoTransferencias(RecebeTransferencias recebe)
{
    recebimento() = std::move(recebe);
}

void PAbreListagemNotas(TFEntProd &form)
{
    if (!listagem()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("A listagem de notas não está instalada."));
        return;
    }
    listagem()(form);
}

void PRecebeTransferencias(TFEntProd &form)
{
    if (!recebimento()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              QStringLiteral("O recebimento de notas de transferência não está instalado."));
        return;
    }
    recebimento()(form);
    // What was received no longer waits.
    PContaTransferencias(form);
    form.aplica();
}

void PContaTransferencias(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    e.campo(QStringLiteral("btTransferencia")).texto =
        FLegendaTransferencia(FContaNotasTransferencia(form.conexao(), e.sessao().CodEmpresaAtual));
}

void PHabilitaTransferencia(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    bool permite = e.modoCab == shell::ModoTela::Inclusao && FOperacaoRecebeTransferencia(e.operacaoAtual());
    if (permite) {
        const int n = FContaNotasTransferencia(form.conexao(), e.sessao().CodEmpresaAtual);
        e.campo(QStringLiteral("btTransferencia")).texto = FLegendaTransferencia(n);
        permite = n > 0;
    }
    e.campo(QStringLiteral("btTransferencia")).habilitado = permite;
}

} // namespace compras
