#include "purchases/entrada/ConhecimentoOC.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ConhecimentoFrete.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

#include <functional>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal valor(const PainelConhecimentoOC &p, const char *campo)
{
    return shell::FValorDigitado(p.texto(S(campo)), 2);
}

bool habilitado(PainelConhecimentoOC &p, const char *campo)
{
    return p.campo(S(campo)).habilitado;
}

shell::Recusa recusa(const QString &texto, const char *campo, bool limpa = false,
                     shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    shell::Recusa r = shell::Recusa::de(texto, S(campo), tipo);
    r.limpaCampo = limpa;
    return r;
}

// FValidaValorNegativo of the panel: an enabled negative value refused, named, and cleared.
shell::Recusa naoNegativo(PainelConhecimentoOC &p, const char *campo, const char *nome)
{
    if (!habilitado(p, campo) || valor(p, campo) >= Decimal())
        return {};
    p.defineTexto(S(campo), QString());
    return recusa(S(kMsgValorNegativo) + S(nome) + u'.', campo, true);
}

const char *const kCamposOC[] = {"EspecieOC",       "CifFobOC",        "MostraTipoFreteOC",
                                 "TotalNfConhecOC", "NOPConhOC",       "SerieFreteConhecOC",
                                 "STConhec",        "FreteConhecOC",   "BaseIcmConhecOC",
                                 "AliqIcmConhecOC", "BtincluiTranspOC"};

} // namespace

PainelConhecimentoOC::PainelConhecimentoOC()
{
    for (const char *n : {"NumeroConhecOC",
                          "CodTransptOC",
                          "MostraTransportadoraOc",
                          "EspecieOC",
                          "SerieFreteConhecOC",
                          "NOPConhOC",
                          "CifFobOC",
                          "MostraTipoFreteOC",
                          "FreteConhecOC",
                          "BaseIcmConhecOC",
                          "AliqIcmConhecOC",
                          "IcmConhecOC",
                          "SitFreteConhecOC",
                          "MostraSitFreteOc",
                          "LbSTConhecOc",
                          "TotalNfConhecOC",
                          "VencFreteConhOC",
                          "PlacaVeiculoOc",
                          "STConhec",
                          "EncargosOC",
                          "DescontoOC",
                          "ContaCxaOC",
                          "MostraContaCxaOC",
                          "CentroCustoOC",
                          "MostraCentroCustoOC",
                          "ObsFiscOC",
                          "BtincluiTranspOC"})
        campos[S(n)] = CampoEntrada{{}, true, true, false};
    defineTexto(S("EspecieOC"), S("CTR"));
    defineTexto(S("CifFobOC"), S("C"));
    defineTexto(S("MostraTipoFreteOC"), S("CIF"));
    defineTexto(S("LbSTConhecOc"), kRotuloSitTributariaOC);
    campo(S("VencFreteConhOC")).habilitado = false;
}

QString PainelConhecimentoOC::texto(const QString &nome) const
{
    const auto it = campos.find(nome);
    return it == campos.end() ? QString() : it->second.texto.trimmed();
}

shell::Recusa CodTransptOcExit2(db::Conexao &conexao, PainelConhecimentoOC &p)
{
    const QString campo = S("CodTransptOC");
    if (!p.campo(campo).habilitado || p.texto(campo).isEmpty())
        return {};
    p.defineTexto(campo, shell::FZerosEsquerdaNFe(p.texto(campo), 4));
    const auto limpa = [&](const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso) {
        p.defineTexto(S("MostraTransportadoraOc"), QString());
        return recusa(texto, "CodTransptOC", true, tipo);
    };
    const auto t = cadastros::FTransportadoraNFe(conexao, p.texto(campo));
    if (!t)
        return limpa(S(kMsgTransportadoraNaoEncontrada));
    p.defineTexto(S("MostraTransportadoraOc"), t->nome.trimmed());
    if (p.texto(S("CifFobOC")).toUpper() == u"F" && t->codEmFornece.trimmed().isEmpty())
        return limpa(S(kMsgTransportadoraSemFornecedor));
    if (t->estado.trimmed().isEmpty())
        return limpa(kMsgTransportadoraSemEstadoOC, shell::TipoMensagem::Informacao);
    if (!shell::FValidaCpfCnpj(t->cgcCpf, t->pessoaFJ))
        return limpa(S(kMsgCnpjCpfInvalidoTransportadora));
    if (t->pessoaFJ != u"F" && !shell::FValidaInscricaoEstadual(t->inscEst, t->estado))
        return limpa(S(kMsgInscricaoInvalidaTransportadora));
    return {};
}

shell::Recusa CifFobOCExit2(PainelConhecimentoOC &p)
{
    if (!habilitado(p, "CifFobOC"))
        return {};
    const QString c = p.texto(S("CifFobOC")).toUpper();
    CampoEntrada &venc = p.campo(S("VencFreteConhOC"));
    if (c == u"F") {
        venc.habilitado = true;
    } else {
        venc.habilitado = false;
        venc.texto.clear();
    }
    if (!c.isEmpty() && c != u"C" && c != u"F") {
        p.defineTexto(S("CifFobOC"), QString());
        p.defineTexto(S("MostraTipoFreteOC"), QString());
        return recusa(S(kMsgCodigoInvalido), "CifFobOC", true).naPagina(S("Cabeçalho"));
    }
    p.defineTexto(S("MostraTipoFreteOC"), c == u"F" ? S("FOB") : c == u"C" ? S("CIF") : QString());
    return {};
}

shell::Recusa FreteConhecOCExit2(PainelConhecimentoOC &p)
{
    return naoNegativo(p, "FreteConhecOC", "Frete Conhecimento");
}

shell::Recusa NOPConhOcExit2(db::Conexao &conexao, PainelConhecimentoOC &p)
{
    if (!habilitado(p, "NOPConhOC") || valor(p, "FreteConhecOC").zero())
        return {};
    const QString cfop = p.texto(S("NOPConhOC"));
    if (cfop.isEmpty())
        return recusa(S(kMsgCfopConhecEmBranco), "NOPConhOC");
    if (!cadastros::FCfopCadastrado(conexao, cfop)) {
        p.defineTexto(S("NOPConhOC"), QString());
        return recusa(
            S("A Natureza de Operação \"%1\" não está cadastrada, por isso não pode ser utilizada. Favor "
              "utilizar uma natureza de operação que já esteja cadastrada.")
                .arg(cfop),
            "NOPConhOC", true);
    }
    return {};
}

shell::Recusa BaseIcmConhecOCExit2(PainelConhecimentoOC &p)
{
    if (!habilitado(p, "BaseIcmConhecOC"))
        return {};
    if (shell::Recusa r = naoNegativo(p, "BaseIcmConhecOC", "Base ICMS Conhecimento"))
        return r;
    if (valor(p, "BaseIcmConhecOC") > valor(p, "FreteConhecOC"))
        return recusa(S(kMsgBaseConhecMaiorFrete), "BaseIcmConhecOC");
    return {};
}

shell::Recusa AliqIcmConhecOCExit2(PainelConhecimentoOC &p)
{
    if (!habilitado(p, "AliqIcmConhecOC"))
        return {};
    if (shell::Recusa r = naoNegativo(p, "AliqIcmConhecOC", "Alíquota ICMS Conhecimento"))
        return r;
    const Decimal aliq = valor(p, "AliqIcmConhecOC");
    if (aliq > Decimal(100)) {
        p.defineTexto(S("AliqIcmConhecOC"), QString());
        return recusa(S("A alíquota de ICMS do conhecimento não pode ser maior que 100%."), "AliqIcmConhecOC",
                      true, shell::TipoMensagem::Informacao);
    }
    p.defineTexto(
        S("IcmConhecOC"),
        shell::FArredonda(2, valor(p, "BaseIcmConhecOC") * aliq / Decimal(100)).texto(2, QLatin1Char(',')));
    return {};
}

shell::Recusa SitFreteConhecOCExit2(PainelConhecimentoOC &p, bool peloOk)
{
    if (!habilitado(p, "SitFreteConhecOC"))
        return {};
    const QString s = p.texto(S("SitFreteConhecOC"));
    if (s.isEmpty())
        return peloOk ? recusa(S("Situação Tributária não pode fica em branco."), "SitFreteConhecOC")
                      : shell::Recusa{};
    if (s == u"2" || s == u"3")
        return {};
    p.defineTexto(S("SitFreteConhecOC"), QString());
    p.defineTexto(S("MostraSitFreteOc"), QString());
    return recusa(S("Situação Tributária Inválida."), "SitFreteConhecOC", true);
}

shell::Recusa TotalNfConhecOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e)
{
    if (!habilitado(p, "TotalNfConhecOC"))
        return {};
    if (shell::Recusa r = naoNegativo(p, "TotalNfConhecOC", "Total NF's Conhecimento"))
        return r;
    const Decimal total = valor(p, "TotalNfConhecOC");
    if (total.zero())
        return recusa(S("Informe o valor total das notas fiscais do conhecimento"), "TotalNfConhecOC", false,
                      shell::TipoMensagem::Informacao);
    if (total < shell::FValorDigitado(e.texto(S("TotalNf")), 2))
        return recusa(S("Valor total das notas do conhecimento não pode ser inferior ao valor total da nota"),
                      "TotalNfConhecOC", false, shell::TipoMensagem::Informacao);
    return {};
}

shell::Recusa STConhecExit2(PainelConhecimentoOC &p)
{
    return naoNegativo(p, "STConhec", "Subst.Tributária");
}

shell::Recusa EncargosOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e)
{
    if (shell::Recusa r = naoNegativo(p, "EncargosOC", "Encargos"))
        return r;
    if (habilitado(p, "EncargosOC") &&
        valor(p, "EncargosOC") > shell::FValorDigitado(e.texto(S("TotalNf")), 2)) {
        p.defineTexto(S("EncargosOC"), QString());
        return recusa(S("O valor de encargos não pode ser maior que o Total da NF."), "EncargosOC", true);
    }
    return {};
}

shell::Recusa DescontoOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e)
{
    if (shell::Recusa r = naoNegativo(p, "DescontoOC", "Desconto"))
        return r;
    if (habilitado(p, "DescontoOC") &&
        valor(p, "DescontoOC") > shell::FValorDigitado(e.texto(S("TotalNf")), 2)) {
        p.defineTexto(S("DescontoOC"), QString());
        return recusa(S("O desconto informado não pode ser maior que o total da NF."), "DescontoOC", true);
    }
    return {};
}

void FreteConhecOCChange(PainelConhecimentoOC &p)
{
    const bool diferente = valor(p, "FreteConhecOC") != valor(p, "BaseIcmConhecOC");
    const bool comNumero = !p.texto(S("NumeroConhecOC")).isEmpty();
    p.campo(S("SitFreteConhecOC")).habilitado = diferente && comNumero;
    p.campo(S("MostraSitFreteOc")).habilitado = diferente && comNumero;
    if (!comNumero)
        return;
    const QString sit = p.texto(S("SitFreteConhecOC"));
    if (diferente) {
        if (sit == u"1" || sit.isEmpty()) {
            p.defineTexto(S("LbSTConhecOc"), S("Parte não Tribut"));
            p.defineTexto(S("SitFreteConhecOC"), QString());
            p.defineTexto(S("MostraSitFreteOc"), QString());
        }
        return;
    }
    p.defineTexto(S("MostraSitFreteOc"), S("Tributado"));
    p.defineTexto(S("SitFreteConhecOC"), S("1"));
    p.defineTexto(S("LbSTConhecOc"), kRotuloSitTributariaOC);
}

void PHabilitaDadosConhecimentoOC(PainelConhecimentoOC &p)
{
    for (const char *n : kCamposOC)
        p.campo(S(n)).habilitado = true;
    FreteConhecOCChange(p);
    p.campo(S("VencFreteConhOC")).habilitado = p.texto(S("CifFobOC")).toUpper() == u"F";
}

void PDesabilitaDadosConhecimentoOC(PainelConhecimentoOC &p)
{
    for (const char *n : kCamposOC)
        p.campo(S(n)).habilitado = false;
    for (const char *n : {"SitFreteConhecOC", "MostraSitFreteOc", "VencFreteConhOC", "PlacaVeiculoOc"})
        p.campo(S(n)).habilitado = false;
    if (!p.texto(S("NumeroConhecOC")).isEmpty())
        return;
    p.defineTexto(S("FreteConhecOC"), S("0"));
    p.defineTexto(S("EspecieOC"), S("CTR"));
    p.defineTexto(S("CifFobOC"), S("C"));
    p.defineTexto(S("MostraTipoFreteOC"), S("CIF"));
    for (const char *n :
         {"SitFreteConhecOC", "MostraSitFreteOc", "VencFreteConhOC", "BaseIcmConhecOC", "AliqIcmConhecOC",
          "NumeroConhecOC", "NOPConhOC", "ObsFiscOC", "SerieFreteConhecOC", "PlacaVeiculoOc"})
        p.defineTexto(S(n), QString());
    p.defineTexto(S("IcmConhecOC"), S("0"));
}

shell::Recusa NumeroConhecOCExit(PainelConhecimentoOC &p)
{
    if (p.texto(S("NumeroConhecOC")).isEmpty()) {
        PDesabilitaDadosConhecimentoOC(p);
        return shell::Recusa::semTexto(S("STConhec"));
    }
    if (p.texto(S("CodTransptOC")).isEmpty())
        return recusa(kMsgTransportadoraDoConhecimentoOC, "CodTransptOC");
    return {};
}

shell::Recusa NumeroConhecOCExit2(db::Conexao &conexao, PainelConhecimentoOC &p, const EntradaProdutos &e,
                                  bool peloOk)
{
    if (shell::Recusa r = CodTransptOcExit2(conexao, p))
        return r;
    const QString numero = p.texto(S("NumeroConhecOC"));
    if (numero.isEmpty())
        return {};
    const db::Resultado r = FConhecimentoInformado(conexao, p.texto(S("CodTransptOC")), numero,
                                                   e.texto(S("NumeroNf")), e.texto(S("CodFornec")));
    if (r.vazio()) {
        PHabilitaDadosConhecimentoOC(p);
        return {};
    }
    QString texto = S(kMsgNfsDoConhecimento);
    for (const db::Linha &l : r)
        texto += FLinhaNotaConhecimento(l.texto(u"NUMERONF"), l.texto(u"CODFORNEC"), l.decimal(u"TOTALNF"));
    const db::Linha &l = r.primeira();
    const auto valorDe = [&](const char *coluna) {
        return l.decimal(QString::fromLatin1(coluna)).texto(2, QLatin1Char(','));
    };
    p.defineTexto(S("FreteConhecOC"), valorDe("FRETECONHEC"));
    p.defineTexto(S("IcmConhecOC"), valorDe("ICMCONHEC"));
    p.defineTexto(S("TotalNfConhecOC"), valorDe("TOTALNFCONHEC"));
    p.defineTexto(S("NOPConhOC"), l.texto(u"NOPFRETECONHEC").trimmed());
    p.defineTexto(S("BaseIcmConhecOC"), valorDe("BASEICMCONHEC"));
    p.defineTexto(S("AliqIcmConhecOC"), valorDe("ALIQICMCONHEC"));
    p.defineTexto(S("CifFobOC"), l.texto(u"CIFFOB").trimmed());
    p.defineTexto(S("SitFreteConhecOC"), l.texto(u"SITFRETECONHEC").trimmed());
    p.defineTexto(S("SerieFreteConhecOC"), l.texto(u"SERIEFRETECONHEC").trimmed());
    const QDate venc = l.data(u"VENCFRETE");
    p.defineTexto(S("VencFreteConhOC"), venc.isValid() ? venc.toString(S("dd/MM/yyyy")) : QString());
    p.defineTexto(S("PlacaVeiculoOc"), l.texto(u"PLACAVEICULO").trimmed());
    PDesabilitaDadosConhecimentoOC(p);
    if (peloOk)
        return {};
    return recusa(texto, "NumeroConhecOC", false, shell::TipoMensagem::Informacao);
}

shell::Recusa VencFreteConhOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e, const QDate &hoje)
{
    if (!habilitado(p, "VencFreteConhOC"))
        return {};
    const QString t = p.texto(S("VencFreteConhOC"));
    if (shell::FDataEmBranco(t))
        return recusa(S(kMsgVencFreteEmBranco), "VencFreteConhOC");
    QString suspeita, completa;
    try {
        completa = shell::FCompletaData(t, hoje, e.sessao().AnoBase, suspeita);
    } catch (const std::exception &) {
        completa.clear();
    }
    const QDate d = shell::FDataDoTexto(completa);
    if (!d.isValid())
        return recusa(S(kMsgVencFreteInvalido), "VencFreteConhOC");
    p.defineTexto(S("VencFreteConhOC"), completa);
    const QDate emissao = shell::FDataDoTexto(e.texto(S("Dt_Emissao")));
    if (emissao.isValid() && d < emissao) {
        p.defineTexto(S("VencFreteConhOC"), QString());
        return recusa(S("Vencimento do frete não pode ser menor que a data de emissão."), "VencFreteConhOC",
                      true);
    }
    return {};
}

shell::Recusa CentroCustoOCExit2(db::Conexao &conexao, PainelConhecimentoOC &p)
{
    const QString campo = S("CentroCustoOC");
    if (!p.campo(campo).habilitado)
        return {};
    if (p.texto(campo).isEmpty())
        return shell::FValorParametro(conexao, "PARAPAG", "INFCENTROCUSTO") == u"S"
                   ? recusa(S("Centro de Custo não pode ficar em branco."), "CentroCustoOC")
                   : shell::Recusa{};
    p.defineTexto(campo, FCentroCustoPreenchido(p.texto(campo)).toUpper());
    const db::Resultado r = conexao.consultar(S("SELECT DESCRICAO FROM CENTROCUSTO WHERE CENTROCUSTO = :C"),
                                              {{S("C"), p.texto(campo)}});
    if (r.vazio()) {
        p.defineTexto(campo, QString());
        return recusa(S(kMsgCentroCustoNaoCadastrado), "CentroCustoOC", true);
    }
    p.defineTexto(S("MostraCentroCustoOC"), r.primeira().texto(u"DESCRICAO").trimmed());
    return {};
}

shell::Recusa PlacaVeiculoOcExit2(PainelConhecimentoOC &p)
{
    if (!habilitado(p, "PlacaVeiculoOc"))
        return {};
    const QString placa = p.texto(S("PlacaVeiculoOc"));
    if (!placa.isEmpty() && placa.size() != 7) {
        p.defineTexto(S("PlacaVeiculoOc"), QString());
        return recusa(S(kMsgPlacaInvalida), "PlacaVeiculoOc", true);
    }
    return {};
}

shell::Recusa BtOKImpOCClick(db::Conexao &conexao, PainelConhecimentoOC &p, const EntradaProdutos &e,
                             const QDate &hoje)
{
    QString conta = p.texto(S("ContaCxaOC"));
    const std::function<shell::Recusa()> cadeia[] = {
        [&] { return CodTransptOcExit2(conexao, p); },
        [&] { return CifFobOCExit2(p); },
        [&] { return FreteConhecOCExit2(p); },
        [&] { return NOPConhOcExit2(conexao, p); },
        [&] { return BaseIcmConhecOCExit2(p); },
        [&] { return AliqIcmConhecOCExit2(p); },
        [&] { return SitFreteConhecOCExit2(p, true); },
        [&] { return TotalNfConhecOCExit2(p, e); },
        [&] { return STConhecExit2(p); },
        [&] { return EncargosOCExit2(p, e); },
        [&] { return DescontoOCExit2(p, e); },
        [&] { return NumeroConhecOCExit2(conexao, p, e, true); },
        [&] { return VencFreteConhOCExit2(p, e, hoje); },
        [&] {
            shell::Recusa r = FValidaContaCxaOC(conexao, e, conta, p.campo(S("ContaCxaOC")).habilitado);
            p.defineTexto(S("ContaCxaOC"), conta);
            return r;
        },
        [&] { return CentroCustoOCExit2(conexao, p); },
        [&] { return PlacaVeiculoOcExit2(p); },
    };
    for (const auto &passo : cadeia)
        if (shell::Recusa r = passo())
            return r;
    if (p.texto(S("CifFobOC")).toUpper() == u"F" && valor(p, "FreteConhecOC").zero())
        return recusa(kMsgFreteFobZeroOC, "FreteConhecOC", false, shell::TipoMensagem::Informacao);
    return {};
}

} // namespace compras
