#include "LotesConsignacao.h"

#include "purchases/entrada/ConsignacaoEntrada.h"
#include "shell/estoque/Consignacao.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

shell::Recusa informa(const char *texto, const QString &campo = {})
{
    shell::Recusa r = shell::Recusa::de(S(texto), campo, shell::TipoMensagem::Informacao);
    r.titulo = S("Informação");
    return r;
}

} // namespace

LotesConsignados FLotesConsignados(db::Conexao &conexao, const OperacaoEntrada &op, const QString &codEmpresa,
                                   const QString &codFornec, const QString &codCliente,
                                   const QString &codProd, const QString &codGrade, const QString &docOrigem,
                                   const std::vector<LinhaLoteEntrada> &mvLotesTmp)
{
    LotesConsignados r;
    const QString tipo = op.sim("DEVCONSIG") ? S("C") : S("F");
    const QString agente = op.sim("DEVCONSIG") ? codCliente : codFornec;
    QString sql =
        S("SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO WHERE CODEMPRESA = :E AND TIPOAGENTE = :TA "
          "AND CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G");
    if (!docOrigem.isEmpty())
        sql += S(" AND DOCUMENTO = :D");
    sql += S(" ORDER BY IDCONSIGNACAO");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"E", codEmpresa).bind(u"TA", tipo).bind(u"A", agente).bind(u"P", codProd).bind(u"G", codGrade);
    if (!docOrigem.isEmpty())
        cmd.bind(u"D", docOrigem);
    const db::Resultado consignacoes = cmd.executar();
    if (consignacoes.vazio()) {
        r.recusa =
            informa("Não foram encontrados movimentos de consignação para o cliente informado.", S("btLote"));
        return r;
    }
    for (const db::Linha &k : consignacoes) {
        const std::int64_t id = k.inteiro(u"IDCONSIGNACAO");
        const QString documento = k.texto(u"DOCUMENTO").trimmed();
        const db::Resultado lotes = conexao.consultar(
            S("SELECT CODLOTE, QUANTIDADE FROM CONSIGNACAOLOTE WHERE IDCONSIGNACAO = :IdConsig "
              "ORDER BY CODLOTE"),
            {{S("IdConsig"), id}});
        for (const db::Linha &l : lotes) {
            const QString lote = l.texto(u"CODLOTE").trimmed();
            const Decimal saldo = shell::FSaldoLoteConsignacao(conexao, id, lote);
            if (saldo.sinal() <= 0)
                continue;
            LinhaLoteConsignado linha{lote, {}, {}, documento, saldo, std::nullopt};
            const db::Resultado entrada =
                conexao.consultar(S("SELECT FIRST 1 DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODEMPRESA = "
                                    ":E AND TIPOMOV = '01' "
                                    "AND CODLOTE = :L AND CODPROD = :P"),
                                  {{S("E"), codEmpresa}, {S("L"), lote}, {S("P"), codProd}});
            if (!entrada.vazio()) {
                linha.fabricacao = entrada.primeira().data(u"DT_FABRICACAO");
                linha.validade = entrada.primeira().data(u"DT_VALIDADE");
            }
            Decimal escolhido;
            for (const LinhaLoteEntrada &t : mvLotesTmp)
                if (t.codProd.trimmed() == codProd && t.codLote.trimmed() == lote &&
                    (t.doctoOrig.trimmed().isEmpty() || t.doctoOrig.trimmed() == documento))
                    escolhido += t.quantidade;
            if (escolhido.sinal() > 0)
                linha.baixar = escolhido;
            r.linhas.push_back(linha);
        }
    }
    if (r.linhas.empty())
        r.recusa =
            informa("Não foram encontrados lotes em consignação deste produto para o cliente informado.",
                    S("btLote"));
    return r;
}

std::optional<Decimal> FQuantidadeDigitada(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::deTexto(t);
}

shell::Recusa FConfereQuantidadeLote(const QString &texto, const Decimal &saldo, const Decimal &totalAcima,
                                     const Decimal &quantidadeItem)
{
    const std::optional<Decimal> q = FQuantidadeDigitada(texto);
    if (!q)
        return informa("Valor invalido para a quantidade.");
    if (q->sinal() <= 0)
        return informa("A quantidade não pode ser menor ou igual a zero.");
    if (*q > saldo)
        return informa("A quantidade informada não pode ser maior que a quantidade disponível.");
    if (shell::FArredonda(4, totalAcima + *q) > shell::FArredonda(4, quantidadeItem))
        return informa("A quantidade de lotes não pode se superior à quantidade da venda!");
    return {};
}

shell::Recusa FConfirmaLotesConsignados(const std::vector<LinhaLoteConsignado> &linhas,
                                        const Decimal &quantidadeItem, const QString &codEmpresa,
                                        const QString &numeroNf, const QString &codProd,
                                        const QString &codFornec, std::vector<LinhaLoteEntrada> &mvLotesTmp)
{
    Decimal total;
    for (const LinhaLoteConsignado &l : linhas)
        if (l.baixar)
            total += *l.baixar;
    const Decimal item = shell::FArredonda(4, quantidadeItem);
    total = shell::FArredonda(4, total);
    if (item > total)
        return informa(
            "A quantidade informada para os lotes não pode ser menor que a quantidade total do produto");
    if (item < total)
        return informa(
            "A quantidade informada para os lotes não pode ser maior que a quantidade total do produto");
    mvLotesTmp.clear();
    for (const LinhaLoteConsignado &l : linhas) {
        if (!l.baixar || !l.baixar->sinal())
            continue;
        LinhaLoteEntrada t;
        t.codEmpresa = codEmpresa;
        t.tipoMov = S("01");
        t.documento = numeroNf;
        t.codProd = codProd;
        t.codLote = l.codLote;
        t.quantidade = *l.baixar;
        t.dtFabricacao = l.fabricacao;
        t.dtValidade = l.validade;
        t.doctoOrig = l.documento.isEmpty() ? numeroNf : l.documento;
        t.codFornec = codFornec;
        mvLotesTmp.push_back(t);
    }
    return {};
}

} // namespace compras
