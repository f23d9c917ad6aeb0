#include "purchases/entrada/ModosItem.h"

#include "purchases/entrada/MensagensCompras.h"

namespace compras {

namespace {

void limpa(EntradaProdutos &e, const char *nome)
{
    const QString n = QString::fromLatin1(nome);
    if (e.campos().count(n))
        e.campo(n).texto.clear();
}

ResultadoOpcaoEntrada recusa(const QString &texto, const QString &campo = {})
{
    ResultadoOpcaoEntrada r;
    r.recusa = shell::Recusa::de(texto, campo);
    return r;
}

} // namespace

void PLimpaItens(EntradaProdutos &e)
{
    for (const char *n :
         {"CodProd",  "MostraProduto", "Descricao2", "UnidEnt",       "SegundoCod", "Quantidade",
          "PercDesc", "PrecoNf",       "DescVlr",    "AliqIpi",       "AliqIcm",    "BaseIcm",
          "CT",       "TipoFisc",      "PrecoCusto", "PrecoTotal",    "ValorST",    "LucroST",
          "BaseSt",   "AliqsT",        "TotalItem",  "AcrescimoCusto"})
        limpa(e, n);
    if (e.campo(QStringLiteral("CFOP")).habilitado)
        limpa(e, "CFOP");
    e.campo(QStringLiteral("Substrib")).marcado = false;
    e.campo(QStringLiteral("btGrade")).habilitado = false;
    e.campo(QStringLiteral("lbGradeEspecial")).visivel = false;
    for (const char *n : {"AliqIcm", "LbAliqIcm", "BaseIcm", "LbBaseIcm", "CT"})
        e.campo(QString::fromLatin1(n)).visivel = true;
    for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"}) {
        auto &c = e.campo(QString::fromLatin1(n));
        c.texto = QStringLiteral("0");
        c.habilitado = false;
    }
    auto &fora = e.campo(QStringLiteral("chbStFora"));
    fora.marcado = false;
    fora.habilitado = false;
}

ResultadoOpcaoEntrada BtIncItensClick(EntradaProdutos &e)
{
    if (e.texto(QStringLiteral("NumeroNf")).isEmpty() || e.texto(QStringLiteral("CodFornec")).isEmpty()) {
        e.pagina = PaginaEntrada::Cabecalho;
        return recusa(QStringLiteral("Informar primeiro os dados do cabeçalho."));
    }
    e.modoItem = shell::ModoTela::Inclusao;
    e.campo(QStringLiteral("BtFinalizaNf")).habilitado = true;
    for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
        e.campo(QString::fromLatin1(n)).texto = QStringLiteral("0");
    return e.PExecutaOpcaoItens();
}

ResultadoOpcaoEntrada BtAltItensClick(EntradaProdutos &e, const OperacaoEntrada &operacao,
                                      bool itensDaEntrada)
{
    if (operacao.sim("DEVCONSIG") || operacao.sim("ENTCONSIG"))
        return recusa(QString::fromUtf8(kMsgNotaConsignacao));
    if (e.texto(QStringLiteral("CodProd")).isEmpty() && !itensDaEntrada) {
        e.PHabilitaOpcao();
        return recusa(QStringLiteral("Não existem itens cadastrados."));
    }
    e.modoItem = shell::ModoTela::Alteracao;
    e.campo(QStringLiteral("BtFinalizaNf")).habilitado = true;
    return e.PExecutaOpcaoItens();
}

ResultadoOpcaoEntrada BtExcItensClick(EntradaProdutos &e, bool itensDaEntrada)
{
    // Only this entry's items count: the rows of every other entry are none of its business.
    if (e.texto(QStringLiteral("CodProd")).isEmpty() && !itensDaEntrada) {
        e.PHabilitaOpcao();
        return recusa(QStringLiteral("Não existem itens cadastrados."));
    }
    e.modoItem = shell::ModoTela::Exclusao;
    e.campo(QStringLiteral("BtFinalizaNf")).habilitado = true;
    return e.PExecutaOpcaoItens();
}

} // namespace compras
