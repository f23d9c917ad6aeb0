#include "MovimentoClientes.h"

#include "shell/db/Resultado.h"
#include "shell/financeiro/Moeda.h"
#include "shell/texto/Funcoes.h"

namespace relatorios {

namespace {

const QString kValor = QStringLiteral("###,##0.00");
const QString kSaldo = QStringLiteral("###,###,##0.00");
const QString kData = QStringLiteral("dd/MM/yyyy");

using Parametros = std::vector<std::pair<QString, db::Valor>>;

db::Resultado movimentos(db::Conexao &conexao, const FiltrosMovCliente &f)
{
    QString sql = QStringLiteral(
        "SELECT MOVIREC.CODEMPRESA, MOVIREC.TIPODOCTO, MOVIREC.CODDOCTO, MOVIREC.VALORDESC, "
        "MOVIREC.DT_MOVIMENTO, MOVIREC.VALORMOV, MOVIREC.CODCLIENTE, MOVIREC.TIPOMOV, MOVIREC.JUROSMULTA, "
        "CLIENTE.NOME, DOCUREC.DT_VENCIMENTO, DOCUREC.CODMOEDA, DOCUREC.NUMDOCORIG, DOCUREC.CODBANCO, "
        "DOCUREC.CODCART, FORPGTO.DESCFORMA FROM MOVIREC "
        "INNER JOIN DOCUREC ON (DOCUREC.CODEMPRESA = MOVIREC.CODEMPRESA AND DOCUREC.CODCLIENTE = "
        "MOVIREC.CODCLIENTE AND DOCUREC.TIPODOCTO = MOVIREC.TIPODOCTO AND DOCUREC.CODDOCTO = "
        "MOVIREC.CODDOCTO) "
        "INNER JOIN CLIENTE ON (CLIENTE.CODCLIENTE = MOVIREC.CODCLIENTE) "
        "LEFT JOIN FORPGTO ON (FORPGTO.CODFORMA = MOVIREC.CODFORMAPGTO) "
        "WHERE (MOVIREC.CODEMPRESA BETWEEN :PEmpresaIni AND :PEmpresaFim) "
        "AND (MOVIREC.CODCLIENTE BETWEEN :PClienteIni AND :PClienteFim) "
        "AND (MOVIREC.DT_MOVIMENTO BETWEEN :PDataIni AND :PDataFim) ");
    Parametros p{
        {QStringLiteral("PEmpresaIni"), f.empresaIni},
        {QStringLiteral("PEmpresaFim"), f.empresaFim},
        // A typed last client stands when the first is blank.
        {QStringLiteral("PClienteIni"), f.clienteIni.isEmpty() ? QStringLiteral("00000000") : f.clienteIni},
        {QStringLiteral("PClienteFim"), f.clienteFim.isEmpty() ? QStringLiteral("99999999") : f.clienteFim},
        {QStringLiteral("PDataIni"), f.dataIni},
        {QStringLiteral("PDataFim"), f.dataFim}};
    if (!f.tipoDocto.isEmpty()) {
        sql += QStringLiteral("AND (MOVIREC.TIPODOCTO = :PTipoDocto) ");
        p.push_back({QStringLiteral("PTipoDocto"), f.tipoDocto});
    }
    if (!f.codDocto.isEmpty()) {
        sql += QStringLiteral("AND (MOVIREC.CODDOCTO = :PCodDocto) ");
        p.push_back({QStringLiteral("PCodDocto"), f.codDocto});
    }
    sql += QStringLiteral("ORDER BY MOVIREC.CODCLIENTE, MOVIREC.DT_MOVIMENTO, MOVIREC.NUMORD");
    return conexao.consultarComPresentes(sql, p);
}

} // namespace

QString FMontaSqlSegNum(db::Conexao &conexao, const QString &codPedido, const QString &codEmpresa,
                        const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT PEDIDOCLIENTE AS SEGNUM FROM PEDIDOC WHERE CODPEDIDO = :CodPedido AND CODEMPRESA = "
            ":CodEmpresa AND CODCLIENTE = :CodCliente AND TIPOPEDIDO = '55'"),
        {{QStringLiteral("CodPedido"), codPedido},
         {QStringLiteral("CodEmpresa"), codEmpresa},
         {QStringLiteral("CodCliente"), codCliente}});
    return r.vazio() ? QString() : r.primeira().texto(u"SEGNUM").trimmed();
}

Desfecho PImprimeMovCliente(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosMovCliente &f,
                            Pagina &pagina)
{
    const db::Resultado par = conexao.consultar(QStringLiteral("SELECT PEDIRSEGNUMPDV FROM PARAFAT"));
    const bool segundoNumero = !par.vazio() && par.primeira().texto(u"PEDIRSEGNUMPDV") == QLatin1String("S");
    const db::Resultado r = movimentos(conexao, f);

    Cabecalho cab;
    cab.largura = 160;
    cab.titulo1 = QStringLiteral("Relatorio de Movimentacao por Cliente");
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    const struct
    {
        const char *texto;
        int coluna;
    } titulos[] = {{"Emp.", 0},         {"Movimento", 5}, {"TD", 16},     {"Documento", 19},
                   {"Tipo Mov.", 35},   {"D/C", 47},      {"Debito", 55}, {"Credito", 66},
                   {"Juros", 79},       {"Desconto", 86}, {"Saldo", 105}, {"Vencimento", 111},
                   {"Forma Pgto.", 122}};
    for (const auto &t : titulos)
        pagina.escreve(QString::fromUtf8(t.texto), t.coluna, false);
    if (segundoNumero) {
        pagina.escreve(QStringLiteral("Segundo Nº PDV"), 143, true);
    } else {
        pagina.escreve(QStringLiteral("Banco"), 142, false);
        pagina.escreve(QStringLiteral("Carteira"), 149, true);
    }

    // In the report's currency, each amount at its own date.
    auto converte = [&](const QString &origem, const QDate &dia, const Decimal &valor) {
        return shell::FConverteMoeda(conexao, sessao, origem, f.moeda, dia.toString(kData), valor);
    };
    Decimal saldo, debitos, creditos;
    auto fechaCliente = [&](const QString &cliente) {
        const db::Resultado c = conexao.consultar(
            QStringLiteral(
                "SELECT CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO "
                "FROM CREDITOS WHERE CODCLIENTE = :PCodCliente"),
            {{QStringLiteral("PCodCliente"), cliente}});
        if (!c.vazio()) {
            pagina.linha({});
            pagina.linha(QStringLiteral("----- CREDITOS ") + FTracos(145));
            // The credits used as settlement.
            for (const db::Linha &l : c)
                if (l.texto(u"TIPODOCUMENTOBAIXA") == QLatin1String("98"))
                    saldo += converte(QString::fromLatin1(shell::MoedaBase), l.data(u"DATAMOVIMENTO"),
                                      l.decimal(u"VALORMOVIMENTO"));
            debitos = saldo;
            creditos = Decimal();
            for (const db::Linha &l : c) {
                const QString tipo = l.texto(u"TIPOREGISTRO");
                const Decimal valor = converte(QString::fromLatin1(shell::MoedaBase),
                                               l.data(u"DATAMOVIMENTO"), l.decimal(u"VALORMOVIMENTO"));
                pagina.escreve(l.texto(u"CODEMPRESA"), 0, false);
                pagina.escreve(l.data(u"DATAMOVIMENTO").toString(kData), 5, false);
                pagina.escreve(l.texto(u"DOCUMENTOBAIXA"), 19, false);
                pagina.escreve(tipo == QLatin1String("C") ? QStringLiteral("Credito     C")
                                                          : QStringLiteral("Aprov. Cred D"),
                               35, false);
                if (tipo == QLatin1String("M")) {
                    saldo -= valor;
                    creditos -= valor;
                    debitos -= valor;
                    pagina.escreve(FNumero(kValor, valor), 51, false);
                } else {
                    creditos += valor;
                    pagina.escreve(FNumero(kValor, valor), 63, false);
                }
                pagina.escreve(QStringLiteral("0,00"), 90, false);
                pagina.escreve(FNumero(kSaldo, saldo), 96, true);
            }
            saldo = debitos - creditos;
        }
        pagina.linha(FTracos(160, QLatin1Char('=')));
        pagina.escreve(QStringLiteral("Total : "), 0, false);
        pagina.escreve(FNumero(kValor, debitos), 51, false);
        pagina.escreve(FNumero(kValor, creditos), 63, false);
        pagina.escreve(FNumero(kSaldo, saldo), 96, false);
        pagina.escreve(QString(), 150, true);
        pagina.linha(FTracos(160));
        debitos = Decimal();
        creditos = Decimal();
        if (f.umPorPagina)
            pagina.novaPagina();
    };

    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        const QString cliente = l.texto(u"CODCLIENTE");
        const QString tipo = l.texto(u"TIPOMOV");
        const QDate dia = l.data(u"DT_MOVIMENTO");
        const QString origem = l.texto(u"CODMOEDA");
        Decimal desconto = l.decimal(u"VALORDESC");
        if (tipo == QLatin1String("07"))
            desconto = -desconto;
        desconto = converte(origem, dia, desconto);
        const Decimal valor = converte(origem, dia, l.decimal(u"VALORMOV"));
        const Decimal juros = converte(origem, dia, l.decimal(u"JUROSMULTA"));
        if (i == 0 || r[i - 1].texto(u"CODCLIENTE") != cliente) {
            pagina.escreve(QStringLiteral("Cliente : "), 0, false);
            pagina.escreve(cliente, 11, false);
            pagina.escreve(l.texto(u"NOME"), 20, true);
            pagina.linha({});
            saldo = Decimal();
        }
        pagina.escreve(l.texto(u"CODEMPRESA"), 0, false);
        pagina.escreve(dia.toString(kData), 5, false);
        pagina.escreve(l.texto(u"TIPODOCTO"), 16, false);
        pagina.escreve(l.texto(u"CODDOCTO"), 19, false);
        // This report's table of types has no "00": it prints as undefined.
        const QString descricao =
            tipo == QLatin1String("00") ? QStringLiteral("Indefinido ???") : shell::FDescTipoMovRec(tipo);
        pagina.escreve(descricao.left(11), 35, false);
        const QString natureza = shell::FNaturezaTipoMovRec(tipo);
        pagina.escreve(natureza, 47, false);
        if (natureza == QLatin1String("D")) {
            // An extension shows its amount and moves nothing.
            if (tipo != QLatin1String("06")) {
                saldo += valor - desconto;
                debitos += valor;
            }
            pagina.escreve(FNumero(kValor, valor), 51, false);
            pagina.escreve(FNumero(kValor, juros), 74, false);
        } else if (natureza == QLatin1String("C")) {
            saldo -= valor + desconto - juros;
            creditos += valor;
            pagina.escreve(FNumero(kValor, valor), 63, false);
            pagina.escreve(FNumero(kValor, juros), 74, false);
        }
        pagina.escreve(FNumero(kValor, desconto.abs()), 78, false);
        pagina.escreve(FNumero(kSaldo, saldo), 90, false);
        pagina.escreve(l.nulo(u"DT_VENCIMENTO") ? QString() : l.data(u"DT_VENCIMENTO").toString(kData), 105,
                       false);
        pagina.escreve(l.texto(u"DESCFORMA").left(20), 116, false);
        if (segundoNumero) {
            // The order of the movement's own branch.
            QString seg =
                FMontaSqlSegNum(conexao, l.texto(u"NUMDOCORIG").mid(2, 8), l.texto(u"CODEMPRESA"), cliente);
            if (!seg.isEmpty())
                seg = shell::FZeroEsquerda(seg, 8);
            pagina.escreve(seg, 143, true);
        } else {
            pagina.escreve(l.texto(u"CODBANCO"), 137, false);
            pagina.escreve(l.texto(u"CODCART"), 143, true);
        }
        const bool ultimo = i + 1 == r.quantidade() || r[i + 1].texto(u"CODCLIENTE") != cliente;
        if (ultimo && (!debitos.zero() || !creditos.zero()))
            fechaCliente(cliente);
    }
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
