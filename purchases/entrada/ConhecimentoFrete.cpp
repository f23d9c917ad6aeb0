#include "purchases/entrada/ConhecimentoFrete.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/ListasEntrada.h"
#include "registers/AcessoCadastros.h"
#include "shell/financeiro/ContaCaixa.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal valor(const EntradaProdutos &e, const char *campo)
{
    return shell::FValorDigitado(e.texto(S(campo)), 2);
}

QString texto2(const Decimal &v)
{
    return v.texto(2, QLatin1Char(','));
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}

const char *const kCamposConhecimento[] = {
    "Especie",          "CifFob",      "MostraTipoFrete", "BtIncluiTransp", "TotalNfConhec", "NOPConh",
    "SerieFreteConhec", "FreteConhec", "BaseIcmConhec",   "AliqIcmConhec",  "Dt_ConhecFrete"};

} // namespace

db::Resultado FConhecimentoInformado(db::Conexao &conexao, const QString &codTranspt,
                                     const QString &numeroConhec, const QString &numeroNf,
                                     const QString &codFornec)
{
    return conexao.consultar(
        S("SELECT FRETECONHEC, ICMCONHEC, TOTALNFCONHEC, NOPFRETECONHEC, BASEICMCONHEC, ALIQICMCONHEC, "
          "CIFFOB, "
          "SITFRETECONHEC, SERIEFRETECONHEC, VENCFRETE, NUMEROCONHEC, CODTRANSPT, PLACAVEICULO, NUMERONF, "
          "CODFORNEC, "
          "TOTALNF, DT_CONHECFRETE, VENCFRETE01, VENCFRETE02, VENCFRETE03, VENCFRETE04, VLRPARCFRETE01, "
          "VLRPARCFRETE02, VLRPARCFRETE03, VLRPARCFRETE04 FROM NFENTRC WHERE CODTRANSPT = :T AND "
          "NUMEROCONHEC = :C "
          "AND (NUMERONF <> :N OR CODFORNEC <> :F) ORDER BY CODEMPRESA, NUMERONF"),
        {{S("T"), FCodigoPreenchido(codTranspt, 4)},
         {S("C"), numeroConhec.trimmed()},
         {S("N"), numeroNf.trimmed().toUpper()},
         {S("F"), FCodigoPreenchido(codFornec, 6)}});
}

QString FLinhaNotaConhecimento(const QString &numeroNf, const QString &codFornec, const Decimal &totalNf)
{
    const QString mascara = S("####,##0.00");
    return S("Nº. NF.: ") + numeroNf.trimmed().leftJustified(8, u' ', true) + S(" Cód. Fornecedor: ") +
           codFornec.trimmed() + S("       Valor da NF..: ") +
           shell::FFormataNumero(mascara, totalNf).rightJustified(int(mascara.size()), u' ') + u'\r';
}

void PHabilitaDadosConhecimento(EntradaProdutos &e)
{
    for (const char *n : kCamposConhecimento)
        e.campo(S(n)).habilitado = true;
    if (valor(e, "TotalNfConhec") < valor(e, "TotalNf"))
        e.defineTexto(S("TotalNfConhec"), e.texto(S("TotalNf")));
    BaseIcmConhecChange(e);
}

void PDesabilitaDadosConhecimento(EntradaProdutos &e)
{
    for (const char *n : kCamposConhecimento)
        e.campo(S(n)).habilitado = false;
    for (const char *n : {"SitFreteConhec", "MostraSitFrete", "VencFreteConh", "BtParcelaFrete"})
        e.campo(S(n)).habilitado = false;
    if (e.foco == u"Especie")
        e.foco = S("Dt_ConhecFrete");
    if (e.preenchido(S("NumeroConhec")))
        return;
    for (const char *n :
         {"AliqIcmConhec", "VencFreteConh", "IcmConhec", "TotalNfConhec", "BaseIcmConhec", "NOPConh",
          "SerieFreteConhec", "FreteConhec", "SitFreteConhec", "MostraSitFrete", "Dt_ConhecFrete"})
        e.defineTexto(S(n), QString());
    e.defineTexto(S("CifFob"), S("C"));
    e.defineTexto(S("MostraTipoFrete"), S("CIF"));
    e.parcelasFrete = {};
}

void PMontaDadosConhecimento(db::Conexao &conexao, EntradaProdutos &e, const db::Linha &l)
{
    const auto valorDe = [&](const char *coluna) { return texto2(l.decimal(QString::fromLatin1(coluna))); };
    e.defineTexto(S("FreteConhec"), valorDe("FRETECONHEC"));
    e.defineTexto(S("IcmConhec"), valorDe("ICMCONHEC"));
    e.defineTexto(S("TotalNfConhec"), valorDe("TOTALNFCONHEC"));
    e.defineTexto(S("NOPConh"), l.texto(u"NOPFRETECONHEC").trimmed());
    e.defineTexto(S("NumeroConhec"), l.texto(u"NUMEROCONHEC").trimmed());
    e.defineTexto(S("BaseIcmConhec"), valorDe("BASEICMCONHEC"));
    e.defineTexto(S("AliqIcmConhec"), valorDe("ALIQICMCONHEC"));
    const QString cifFob = l.texto(u"CIFFOB").trimmed();
    e.defineTexto(S("CifFob"), cifFob);
    e.defineTexto(S("MostraTipoFrete"), cifFob == u"F" ? S("FOB") : S("CIF"));
    const QString sit = l.texto(u"SITFRETECONHEC").trimmed();
    e.defineTexto(S("SitFreteConhec"), sit);
    e.defineTexto(S("MostraSitFrete"), sit == u"3"   ? S("Outras")
                                       : sit == u"2" ? S("Isento")
                                       : sit == u"1" ? S("Tributado")
                                                     : QString());
    e.defineTexto(S("SerieFreteConhec"), l.texto(u"SERIEFRETECONHEC").trimmed());
    e.defineTexto(S("VencFreteConh"), data(l.data(u"VENCFRETE")));
    e.defineTexto(S("CodTranspt"), l.texto(u"CODTRANSPT").trimmed());
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1).rightJustified(2, u'0');
        e.parcelasFrete[std::size_t(i)] = {
            data(l.data(S("VENCFRETE") + n)), l.decimal(S("VLRPARCFRETE") + n), {}};
    }
    const QDate emissao = l.data(u"DT_CONHECFRETE");
    e.defineTexto(S("Dt_ConhecFrete"), emissao.isValid() ? data(emissao) : e.sessao().DataMovAtual);
    if (const auto t = cadastros::FTransportadoraNFe(conexao, e.texto(S("CodTranspt"))))
        e.defineTexto(S("MostraTransportadora"), t->nome.trimmed());
    e.defineTexto(S("PlacaVeiculo"), l.texto(u"PLACAVEICULO").trimmed());
}

void BaseIcmConhecChange(EntradaProdutos &e)
{
    if (!e.preenchido(S("NumeroConhec")))
        return;
    const bool diferente = valor(e, "FreteConhec") != valor(e, "BaseIcmConhec");
    if (e.modoCab == shell::ModoTela::Inclusao || e.modoCab == shell::ModoTela::Alteracao) {
        e.campo(S("SitFreteConhec")).habilitado = diferente;
        e.campo(S("MostraSitFrete")).habilitado = diferente;
    }
    const QString sit = e.texto(S("SitFreteConhec"));
    if (diferente) {
        if (sit == u"1" || sit.isEmpty()) {
            e.defineTexto(S("LbSTConhec"), S("Parte não Tribut"));
            e.defineTexto(S("SitFreteConhec"), QString());
            e.defineTexto(S("MostraSitFrete"), QString());
        }
        return;
    }
    e.defineTexto(S("MostraSitFrete"), S("Tributado"));
    e.defineTexto(S("SitFreteConhec"), S("1"));
    e.defineTexto(S("LbSTConhec"), S("Sit. Tribut."));
}

void PLimpaDadosConhecimento(EntradaProdutos &e)
{
    const bool limpa = (e.modoCab == shell::ModoTela::Inclusao && !e.preenchido(S("NumeroOc"))) ||
                       (e.modoCab == shell::ModoTela::Alteracao &&
                        e.texto(S("NumeroConhec")) != e.registroEntrada.value(S("NUMEROCONHEC")));
    if (!limpa)
        return;
    for (const char *n : {"AliqIcmConhec", "VencFreteConh", "IcmConhec", "TotalNfConhec", "BaseIcmConhec",
                          "NOPConh", "SerieFreteConhec", "FreteConhec", "Dt_ConhecFrete"})
        e.defineTexto(S(n), QString());
    e.defineTexto(S("CifFob"), S("C"));
    e.defineTexto(S("MostraTipoFrete"), S("CIF"));
}

void VencFreteConhChange(EntradaProdutos &e)
{
    e.campo(S("BtParcelaFrete")).habilitado =
        (e.modoCab == shell::ModoTela::Inclusao || e.modoCab == shell::ModoTela::Alteracao) &&
        shell::FDataEmBranco(e.texto(S("VencFreteConh"))) && e.texto(S("CifFob")).toUpper() == u"F";
}

shell::Recusa NumeroConhecExit(db::Conexao &conexao, EntradaProdutos &e)
{
    if (!e.preenchido(S("NumeroConhec"))) {
        PDesabilitaDadosConhecimento(e);
        if (e.foco.isEmpty())
            e.foco = S("BtOk");
        return {};
    }
    if (!e.preenchido(S("CodTranspt"))) {
        e.pagina = PaginaEntrada::Cabecalho;
        return shell::Recusa::de(kMsgTransportadoraDoConhecimento, S("CodTranspt"));
    }
    return {};
}

shell::Recusa ContaCxaExit2(db::Conexao &conexao, EntradaProdutos &e, bool listaComFoco)
{
    const QString campo = S("ContaCxa");
    if (!e.campo(campo).habilitado)
        return {};
    const QString conta = shell::FContaCaixaDigitada(e.texto(campo));
    const OperacaoEntrada *op = e.operacaoAtual();
    if (conta.isEmpty()) {
        if (!listaComFoco && op && op->sim("INFCONTACXA")) {
            e.pagina = PaginaEntrada::Cabecalho;
            return shell::Recusa::de(kMsgContaCaixaObrigatoria, campo);
        }
        return {};
    }
    QStringList contas;
    for (const ItemListaEntrada &i : FItensListaEntrada(conexao, e, S("MostraContaCxa")))
        contas << i.codigo;
    if (shell::FContaCaixaNaLista(conta, contas))
        return {};
    e.pagina = PaginaEntrada::Cabecalho;
    return shell::Recusa::de(kMsgContaInexistente, campo).limpando();
}

shell::Recusa FValidaContaCxaOC(db::Conexao &conexao, const EntradaProdutos &e, QString &contaCxaOC,
                                bool habilitado, bool listaComFoco)
{
    const QString campo = S("ContaCxaOC");
    if (!habilitado)
        return {};
    const QString conta = shell::FContaCaixaDigitada(contaCxaOC);
    const OperacaoEntrada *op = e.operacaoAtual();
    if (conta.isEmpty())
        return !listaComFoco && op && op->sim("INFCONTACXA")
                   ? shell::Recusa::de(kMsgContaCaixaObrigatoria, campo)
                   : shell::Recusa{};
    QStringList contas;
    for (const ItemListaEntrada &i : FItensListaEntrada(conexao, e, S("MostraContaCxa")))
        contas << i.codigo;
    if (shell::FContaCaixaNaLista(conta, contas))
        return {};
    contaCxaOC.clear();
    return shell::Recusa::de(kMsgContaCaixaInexistente, campo);
}

} // namespace compras
