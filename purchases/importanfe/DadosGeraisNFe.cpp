#include "purchases/importanfe/DadosGeraisNFe.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"

#include <QRegularExpression>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

shell::Recusa recusa(const QString &texto, const char *campo, bool limpa = false)
{
    shell::Recusa r = shell::Recusa::de(texto, QString::fromLatin1(campo));
    r.limpaCampo = limpa;
    return r;
}

Decimal valor(const QString &t)
{
    return shell::FValorDigitado(t);
}

} // namespace

shell::Recusa FValidaDadosGerais(DadosGeraisNFe &d, const Decimal &totalNf, const QDate &emissao)
{
    const struct
    {
        const QString *texto;
        const char *campo, *nome;
    } valores[] = {
        {&d.freteConhec, "FreteConhec", "Frete"},        {&d.baseIcmConhec, "BaseIcmConhec", "Base ICMS"},
        {&d.aliqIcmConhec, "AliqIcmConhec", "Alíquota"}, {&d.stConhec, "STConhec", "Subst.Trib"},
        {&d.encargos, "Encargos", "Encargos"},           {&d.desconto, "Desconto", "Desconto"}};
    for (const auto &v : valores)
        if (valor(*v.texto) < Decimal(0))
            return recusa(S("Valor inválido. Não é permitido valor negativo para o campo ") + S(v.nome) +
                              u'!',
                          v.campo, true);
    if (totalNf > Decimal(0) && valor(d.encargos) > totalNf)
        return recusa(S("O valor de encargos não pode ser maior que o total da NF!"), "Encargos", true);
    if (totalNf > Decimal(0) && valor(d.desconto) > totalNf)
        return recusa(S("O desconto informado não pode ser maior que o total da NF!"), "Desconto", true);
    if (d.numeroConhec.trimmed().isEmpty())
        return {};
    if (d.codTranspt.trimmed().isEmpty())
        return recusa(S("É necessário informar a trasnportadora caso tenha número de conhecimento!"),
                      "CodTranspt");
    if (!d.cifFob.trimmed().isEmpty() && d.cifFob.trimmed() != u"C" && d.cifFob.trimmed() != u"F")
        return recusa(S("Código inválido!"), "CifFob", true);
    const Decimal frete = valor(d.freteConhec);
    if (valor(d.baseIcmConhec) > frete)
        return recusa(S("A base de Icms do conhecimento não pode ser maior que o valor do frete."),
                      "BaseIcmConhec");
    if (valor(d.aliqIcmConhec) > Decimal(100))
        return recusa(S("A alíquota de ICMS do conhecimento não pode ser maior que 100%!"), "AliqIcmConhec",
                      true);
    d.icmConhec = shell::FFormataNumero(
                      QStringLiteral("0.00"),
                      shell::FArredonda(2, valor(d.baseIcmConhec) * valor(d.aliqIcmConhec) / Decimal(100)))
                      .trimmed();
    if (frete > Decimal(0)) {
        const QString s = d.sitFreteConhec.trimmed();
        if (s.isEmpty())
            return recusa(S("Situação tributária não pode fica em branco!"), "SitFreteConhec");
        if (s != u"1" && s != u"2" && s != u"3")
            return recusa(S("Situação tributária inválida!"), "SitFreteConhec", true);
    }
    if (d.cifFob.trimmed() == u"F") {
        if (frete == Decimal(0))
            return recusa(
                S("O Valor do frete de conhecimento não pode ser zero pois o \rtipo do seu frete é FOB."),
                "FreteConhec");
        const QString venc = QString(d.vencFreteConh).remove(u'/').trimmed();
        if (venc.isEmpty())
            return recusa(S("Vencimento do frete não pode ficar em branco!"), "VencFreteConh");
        const QDate v = QDate::fromString(d.vencFreteConh.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!v.isValid())
            return recusa(S("Data de vencimento do frete inválida!"), "VencFreteConh", true);
        if (emissao.isValid() && v < emissao)
            return recusa(S("Vencimento do frete não pode ser menor que a data de emissão!"), "VencFreteConh",
                          true);
    }
    return {};
}

shell::Recusa FValidaTransportadoraNFe(db::Conexao &conexao, DadosGeraisNFe &d)
{
    if (d.codTranspt.trimmed().isEmpty()) {
        d.codTranspt.clear();
        d.nomeTranspt.clear();
        return {};
    }
    d.codTranspt = shell::FZeroEsquerda(d.codTranspt.trimmed(), 4);
    const auto limpa = [&](const char *texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso) {
        d.codTranspt.clear();
        d.nomeTranspt.clear();
        shell::Recusa r = recusa(S(texto), "CodTranspt", true);
        r.tipo = tipo;
        return r;
    };
    const auto t = cadastros::FTransportadoraNFe(conexao, d.codTranspt);
    if (!t)
        return limpa("Transportadora não encontrada!");
    d.nomeTranspt = t->nome.trimmed();
    if (!t->placa.trimmed().isEmpty())
        d.placa = t->placa.trimmed();
    if (t->estado.trimmed().isEmpty())
        return limpa("O estado da transportadora não está cadastrado. Por favor, verifique o cadastro.",
                     shell::TipoMensagem::Informacao);
    if (!shell::FValidaCpfCnpj(t->cgcCpf, t->pessoaFJ))
        return limpa("CNPJ ou CPF inválido para esta transportadora!");
    if (t->pessoaFJ.trimmed() != u"F" && t->inscEst.trimmed().toUpper() != u"ISENTO" &&
        !shell::FValidaInscricaoEstadual(t->inscEst, t->estado))
        return limpa("Inscrição Estadual inválida para esta transportadora!");
    return {};
}

shell::Recusa FValidaPlaca(DadosGeraisNFe &d)
{
    d.placa = d.placa.trimmed().toUpper();
    static const QRegularExpression placa(QStringLiteral("^[A-Z]{3}[0-9][A-Z0-9][0-9]{2}$"));
    if (d.placa.isEmpty() || placa.match(d.placa).hasMatch())
        return {};
    d.placa.clear();
    return recusa(S("Placa do veículo inválida!"), "PlacaVeiculo", true);
}

shell::Recusa FValidaCentroCusto(db::Conexao &conexao, DadosGeraisNFe &d, bool obrigatorio)
{
    d.centroCusto = FCentroCustoPreenchido(d.centroCusto).toUpper();
    if (d.centroCusto.isEmpty())
        return obrigatorio ? recusa(S("Centro de custo não pode ficar em branco!"), "CentroCusto")
                           : shell::Recusa{};
    if (conexao
            .consultar(QStringLiteral("SELECT DESCRICAO FROM CENTROCUSTO WHERE CENTROCUSTO = :C"),
                       {{QStringLiteral("C"), d.centroCusto}})
            .vazio()) {
        d.centroCusto.clear();
        return recusa(S("Centro de custo não cadastrado!"), "CentroCusto", true);
    }
    return {};
}

bool FCentroCustoObrigatorio(db::Conexao &conexao)
{
    return shell::FValorParametro(conexao, "PARAPAG", "INFCENTROCUSTO") == u"S";
}

void PAtualizaTransportadora(db::Conexao &conexao, TClassNFeImportaXML &leitor, DadosGeraisNFe &d)
{
    const QString codigo = TDmImpNfe(conexao).PGravaTransportadora(leitor);
    if (!d.codTranspt.trimmed().isEmpty() || codigo.isEmpty())
        return;
    const auto t = cadastros::FTransportadoraNFe(conexao, codigo);
    if (!t)
        return;
    d.codTranspt = codigo;
    d.nomeTranspt = t->nome.trimmed();
    if (!t->placa.trimmed().isEmpty())
        d.placa = t->placa.trimmed();
}

} // namespace compras
