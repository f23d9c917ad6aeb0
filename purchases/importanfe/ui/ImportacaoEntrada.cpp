#include "purchases/importanfe/ui/ImportacaoEntrada.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/PortasEntrada.h"
#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/DadosGeraisNFe.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/GravacaoImportacao.h"
#include "purchases/importanfe/ImportacaoItens.h"
#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/ui/ProdutosImportados.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "suppliers/AcessoFornecedor.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, texto);
}

// The refusal of the file: the number cleared and focused for the clerk.
void recusaArquivo(TFEntProd &form)
{
    form.entrada().defineTexto(QStringLiteral("NumeroNf"), {});
    form.entrada().foco = QStringLiteral("NumeroNf");
    form.aplica();
}

QString motivo(const std::exception &e)
{
    const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
    return negocio ? negocio->texto() : QString::fromUtf8(e.what());
}

} // namespace

std::unique_ptr<TClassNFeImportaXML> FLeitorDoLayout(int versaoLayout, const QString &arquivo)
{
    if (versaoLayout == 0)
        return std::make_unique<TClassNFeImportaXMLv110>(arquivo);
    if (versaoLayout == 1)
        return std::make_unique<TClassNFeImportaXMLv200>(arquivo);
    return nullptr;
}

void PImportaNFeEntrada(TFEntProd &form, const QString &arquivo)
{
    EntradaProdutos &e = form.entrada();
    db::Conexao &conexao = form.conexao();
    const shell::Sessao &sessao = e.sessao();
    if (shell::Recusa r = CodOperExit2(e, false); r.recusada()) {
        form.aplica();
        shell::mostraRecusa(&form, r);
        return;
    }
    const OperacaoEntrada *operacao = e.operacaoAtual();
    if (!operacao)
        return;
    if (e.texto(QStringLiteral("CodEmpresa")).isEmpty())
        e.defineTexto(QStringLiteral("CodEmpresa"), sessao.CodEmpresaAtual);

    // The base reader validates the file and tells its layout; the layout's reader reads it.
    const QFileInfo info(arquivo);
    QString erro;
    TClassNFeImportaXML base(aviso);
    base.FValidaArquivo(conexao, arquivo.isEmpty() ? QString() : info.fileName(), sessao.CodEmpresaAtual,
                        arquivo.isEmpty() ? QString() : QDir::toNativeSeparators(info.absolutePath() + u'/'),
                        erro);
    if (!erro.isEmpty())
        return recusaArquivo(form);
    if (const QString recusa = FConfereArquivoFornecedor(conexao, arquivo, sessao.CodEmpresaAtual);
        !recusa.isEmpty()) {
        aviso(recusa);
        return recusaArquivo(form);
    }
    const QString versao = FVersaoImportacao(base.FVersaoLayout());
    std::unique_ptr<TClassNFeImportaXML> leitor;
    try {
        leitor = FLeitorDoLayout(base.FVersaoLayout(), arquivo);
    } catch (const std::exception &ex) {
        aviso(motivo(ex));
        return recusaArquivo(form);
    }
    if (!leitor)
        return recusaArquivo(form);

    // A second import of the same supplier's invoice, the supplier found by its CNPJ or its CPF.
    QString fornecedor;
    for (const QString &documento : {leitor->FEmitCNPJ(), leitor->FEmitCPF()})
        if (fornecedor.isEmpty() && !FDocumentoLimpo(documento).isEmpty())
            fornecedor = fornecedores::FCodigoPorDocumento(conexao, FDocumentoLimpo(documento));
    if (!fornecedor.isEmpty() && !FMontaSqlNfEntrC(conexao, shell::FZeroEsquerda(sessao.CodEmpresaAtual, 2),
                                                   fornecedor, leitor->FIdeNNF().trimmed())
                                      .vazio()) {
        aviso(FMensagemNfeJaImportada());
        return recusaArquivo(form);
    }

    ParametrosMapeamento p;
    p.codOper = e.texto(QStringLiteral("CodOper"));
    p.descOper = e.texto(QStringLiteral("MostraOperacao"));
    p.geraPagar = operacao->sim("GERAPAGAR");
    p.decimaisValor = e.parametros().decimaisValor;
    p.centroCustoObrigatorio = FCentroCustoObrigatorio(conexao);
    p.contasDebCred = e.parametros().contasDebCredEntProd;
    p.ufFilial = cadastros::FEstadoFilial(conexao, sessao.CodEmpresaAtual);
    p.hoje = QDate::currentDate();
    // Registration and hand-over in one unit: a failure anywhere leaves nothing registered and the entry
    // as it was.
    const auto grava = [&](MapeamentoNFe &m) {
        return FGravaImportacaoNFe(conexao, e, m, arquivo, versao, QDate::currentDate());
    };
    TFProdutosImportadosNFe mapeamento(conexao, sessao, *leitor, std::move(p), grava, &form);
    if (mapeamento.exec() != QDialog::Accepted || e.texto(QStringLiteral("NumeroNf")).isEmpty()) {
        e.defineTexto(QStringLiteral("NumeroNf"), {});
        form.aplica();
        return;
    }
    PDepoisDaImportacao(conexao, e);
    form.aplica();
}

void btPesqNfeClick(TFEntProd &form)
{
    const QString arquivo =
        QFileDialog::getOpenFileName(&form, S("Arquivo XML para importação."), {}, S("Arquivos XML (*.xml)"));
    PImportaNFeEntrada(form, arquivo);
}

void instalaImportacaoNFeEntrada()
{
    instalaImportacaoNFe([](TFEntProd &form) { btPesqNfeClick(form); });
}

} // namespace compras
