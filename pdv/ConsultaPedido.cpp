#include "ConsultaPedido.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/MensagensPdv.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <map>

namespace pdv {

namespace {

const QString kTipoPdv = QStringLiteral("55");
const QString kCampoNumero = QStringLiteral("CodPedido");

shell::Recusa recusaNumero(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    return shell::Recusa::de(texto, kCampoNumero, tipo).limpando();
}

} // namespace

shell::Recusa FVerificaCaixaPdv(db::Conexao &conexao, const shell::Sessao &sessao, ComandoPedido comando)
{
    if (comando != ComandoPedido::Incluir && comando != ComandoPedido::Alterar &&
        comando != ComandoPedido::Cancelar)
        return {};
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    const QDate hoje = sessao.dataMovimento();
    if (comando == ComandoPedido::Incluir &&
        shell::FParametroSim(conexao, QStringLiteral("PARAPDV"),
                             QStringLiteral("FINANCEIROSEMCAIXACHECKOUT")) &&
        !conexao
             .consultar(
                 QStringLiteral("SELECT 1 AS X FROM FECHAMENTOCHECKOUT WHERE CODEMPRESA = :PCODEMPRESA AND "
                                "DATAFECHAMENTO = :PDATA"),
                 {{QStringLiteral("PCODEMPRESA"), filial}, {QStringLiteral("PDATA"), hoje}})
             .vazio())
        return shell::Recusa::de(
            QStringLiteral("Já existe um caixa fechado para esta data.\rVocê não poderá incluir "
                           "outro PDV sem estornar este caixa."),
            QStringLiteral("BtInc"));
    if (!shell::FParametroSim(conexao, QStringLiteral("PARAFAT"), QStringLiteral("USAABERTURACAIXA")))
        return {};
    const std::int64_t abertos =
        conexao
            .consultar(
                QStringLiteral("SELECT COUNT(*) AS N FROM ABERTURACAIXA WHERE USUARIO = :PUSUARIO AND "
                               "DT_ABERTURA = :PDATA AND CODEMPRESA = :PCODEMPRESA AND DT_FECHA IS NULL"),
                {{QStringLiteral("PUSUARIO"), sessao.UsuarioAtual},
                 {QStringLiteral("PDATA"), hoje},
                 {QStringLiteral("PCODEMPRESA"), filial}})
            .primeira()
            .inteiro(u"N");
    if (abertos == 0)
        return shell::Recusa::de(QStringLiteral("Caixa não aberto para esse usuário."), {},
                                 shell::TipoMensagem::Informacao);
    if (abertos > 1)
        return shell::Recusa::de(
            QStringLiteral("Existe mais de um caixa aberto nesta data para esse operador. "
                           "\rApenas um caixa deve estar aberto para o operador."));
    return {};
}

NumeroPedido FNumeroPedido(const QString &digitado)
{
    const QString campo = shell::FZeroEsquerda(digitado.trimmed(), 10).right(10);
    return {campo, campo.right(8)};
}

VerificacaoNumeroPedido CodPedidoExit2(db::Conexao &conexao, const QString &filial, const QString &opcao,
                                       const QString &digitado)
{
    VerificacaoNumeroPedido v;
    auto recusa = [&v](const shell::Recusa &r) {
        static_cast<shell::Recusa &>(v) = r;
        return v;
    };
    if (digitado.trimmed().isEmpty())
        return recusa(
            shell::Recusa::de(QStringLiteral("Número do PDV não pode ficar em branco."), kCampoNumero));
    v.numero = FNumeroPedido(digitado);
    const db::Resultado r =
        pedidos::FLe(conexao, pedidos::Tabela::Cabecalho,
                     {shell::FZeroEsquerda(filial.trimmed(), 2), kTipoPdv, v.numero.chave});
    v.encontrado = !r.vazio();
    if (opcao == u"I") {
        if (v.encontrado)
            return recusa(shell::Recusa::de(QStringLiteral("Número de Pdv já cadastrado."), kCampoNumero));
        return v;
    }
    if (!v.encontrado)
        return recusa(recusaNumero(QStringLiteral("Número do PDV não cadastrado.")));
    const db::Linha &l = r.primeira();
    v.faturado = l.texto(u"FATURADO").trimmed().toUpper();
    v.numCupom = l.texto(u"NUMCUPOM").trimmed();
    v.codOrc = l.texto(u"CODORC").trimmed();
    v.codEmpresaOrc = l.texto(u"CODEMPRESAORC").trimmed();
    if (!l.texto(u"CODPEDIDOVENDA").trimmed().isEmpty())
        return recusa(
            recusaNumero(QStringLiteral("Atenção este pedido que você digitou é apenas de controle\r"
                                        "interno do Sistema para a troca de mercadorias."),
                         shell::TipoMensagem::Informacao));
    if (v.faturado == u"X")
        return recusa(recusaNumero(QStringLiteral("PDV cancelado.")));
    if ((opcao == u"A" || opcao == u"E") && v.faturado == u"S")
        return recusa(recusaNumero(kMsgFaturadoSemAlteracao));
    // Shown, but not changed: the coupon already stands for it.
    if (!v.numCupom.isEmpty() && (opcao == u"A" || opcao == u"E"))
        return recusa(shell::Recusa::de(
            (opcao == u"A"
                 ? QStringLiteral("Pedido não pode ser alterado, pois o mesmo foi importado para o ECF "
                                  "gerando o cupom ")
                 : QStringLiteral("Pedido não pode ser cancelado, pois o mesmo foi importado para o ECF "
                                  "gerando o cupom ")) +
                v.numCupom + u'.',
            kCampoNumero));
    return v;
}

std::vector<LinhaPesquisaPedido> FPesquisaPedidos(db::Conexao &conexao, const QString &filial,
                                                  const FiltroPedidos &filtro)
{
    QString sql = QStringLiteral(
        "SELECT C.CODPEDIDO, C.DESCONTOVLR, C.CODEMPRESA, C.TIPOPEDIDO, C.DATAPEDIDO, C.DATAENTREGA, "
        "C.FATURADO, "
        "C.OBSERVACAO1, C.CODCLIENTE, C.CODVENDEDOR, V.NOME AS NOMEVENDEDOR, "
        "COALESCE(SUM(I.QUANTIDADE * (I.PRECOUNIT - COALESCE(I.DESCONTOVLR, 0)) * "
        "(1 - COALESCE(C.DESCONTOPERC, 0) / 100)), 0) - COALESCE(C.DESCONTOVLR, 0) AS TOTALVENDA "
        "FROM PEDIDOC C "
        "LEFT JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND "
        "I.CODPEDIDO = C.CODPEDIDO "
        "LEFT JOIN VENDEND V ON V.CODVENDEDOR = C.CODVENDEDOR "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.TIPOPEDIDO = :PTIPOPEDIDO AND "
        "C.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND "
        "(C.CODPEDIDOVENDA IS NULL OR C.CODPEDIDOVENDA = '') AND "
        "(C.FATURADO IS NULL OR C.FATURADO <> 'X')");
    const QString cliente = filtro.cliente.trimmed();
    const QString pedidoCliente = filtro.pedidoCliente.trimmed();
    if (!cliente.isEmpty())
        sql += QStringLiteral(" AND C.CODCLIENTE = :PCODCLIENTE");
    if (!pedidoCliente.isEmpty())
        sql += QStringLiteral(" AND C.PEDIDOCLIENTE = :PPEDIDOCLIENTE");
    if (filtro.somenteNaoFaturados)
        sql += QStringLiteral(" AND (C.FATURADO IS NULL OR C.FATURADO <> 'S')");
    sql += QStringLiteral(" GROUP BY C.CODPEDIDO, C.DESCONTOVLR, C.CODEMPRESA, C.TIPOPEDIDO, C.DATAPEDIDO, "
                          "C.DATAENTREGA, C.FATURADO, C.OBSERVACAO1, C.CODCLIENTE, C.CODVENDEDOR, V.NOME, "
                          "C.DESCONTOPERC "
                          "ORDER BY C.CODPEDIDO");
    db::Comando q = conexao.preparar(sql);
    q.bind(u"PCODEMPRESA", shell::FZeroEsquerda(filial.trimmed(), 2));
    q.bind(u"PTIPOPEDIDO", kTipoPdv);
    q.bind(u"PDATAINI", filtro.inicio.isValid() ? filtro.inicio : QDate(1900, 1, 1));
    q.bind(u"PDATAFIM", filtro.fim.isValid() ? filtro.fim : QDate(2999, 12, 31));
    if (!cliente.isEmpty())
        q.bind(u"PCODCLIENTE", shell::FZeroEsquerda(cliente, 8));
    if (!pedidoCliente.isEmpty())
        q.bind(u"PPEDIDOCLIENTE", shell::FZeroEsquerda(pedidoCliente, 8));
    std::vector<LinhaPesquisaPedido> linhas;
    // The clients' names come through their area, once per client.
    std::map<QString, QString> nomes;
    for (const db::Linha &l : q.executar()) {
        LinhaPesquisaPedido p;
        p.codEmpresa = l.texto(u"CODEMPRESA");
        p.tipoPedido = l.texto(u"TIPOPEDIDO");
        p.codPedido = l.texto(u"CODPEDIDO");
        const QString codCliente = l.texto(u"CODCLIENTE").trimmed();
        auto nome = nomes.find(codCliente);
        if (nome == nomes.end()) {
            const std::optional<clientes::DadosCliente> d =
                codCliente.isEmpty() ? std::nullopt : clientes::leCliente(conexao, codCliente);
            nome = nomes.emplace(codCliente, d ? d->nome : QString()).first;
        }
        p.cliente = nome->second;
        p.codCliente = codCliente;
        p.codVendedor = l.texto(u"CODVENDEDOR").trimmed();
        p.vendedor = l.texto(u"NOMEVENDEDOR");
        p.observacao1 = l.texto(u"OBSERVACAO1");
        p.faturado = l.texto(u"FATURADO");
        p.dataPedido = l.data(u"DATAPEDIDO");
        p.dataEntrega = l.data(u"DATAENTREGA");
        p.descontoVlr = l.decimal(u"DESCONTOVLR");
        p.totalVenda = l.decimal(u"TOTALVENDA");
        linhas.push_back(std::move(p));
    }
    return linhas;
}

Decimal FTotalPedidoTela(const std::vector<Decimal> &totaisLinhas, const Decimal &descontoPerc,
                         const Decimal &frete, const Decimal &taxaAumento, bool naoInsereFrete)
{
    Decimal soma;
    for (const Decimal &t : totaisLinhas)
        soma += t;
    Decimal total = soma - shell::FArredonda(2, soma * descontoPerc / Decimal(100));
    if (!naoInsereFrete)
        total += frete + frete * taxaAumento / Decimal(100);
    return total;
}

namespace {

DatasFiltro recusaData(DatasFiltro d, const QString &texto, const QString &campo, bool limpaIni,
                       bool limpaFim)
{
    d.recusa = shell::Recusa::de(texto, campo).limpando();
    if (limpaIni)
        d.dataIni.clear();
    if (limpaFim)
        d.dataFim.clear();
    return d;
}

bool vazia(const QString &texto)
{
    QString t = texto;
    t.remove(u'/').remove(u'_');
    return t.trimmed().isEmpty();
}

QString completa(const QString &texto, const QDate &hoje, int anoBase)
{
    QString s = texto;
    s.replace(u'_', u' ');
    QString suspeita;
    try {
        return shell::FCompletaData(s, hoje, anoBase, suspeita);
    } catch (const std::exception &) {
        return texto; // not a date: the check says so
    }
}

QDate data(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

const QString kDataInvalida = QStringLiteral("Data Inválida!");

} // namespace

DatasFiltro FVerificaDataInicial(const QString &dataIni, const QString &dataFim, const QDate &hoje,
                                 int anoBase)
{
    DatasFiltro d{vazia(dataIni) ? QString() : completa(dataIni, hoje, anoBase),
                  vazia(dataFim) ? QString() : dataFim};
    if (d.dataIni.isEmpty())
        return d;
    const QDate ini = data(d.dataIni), fim = data(d.dataFim);
    if (ini.isValid() && fim.isValid() && fim < ini)
        return recusaData(d, QStringLiteral("Data Inicial não pode ser maior que Data Final!"),
                          QStringLiteral("DataIni"), true, false);
    if (!ini.isValid())
        return recusaData(d, kDataInvalida, QStringLiteral("DataIni"), true, false);
    return d;
}

DatasFiltro FVerificaDataFinal(const QString &dataIni, const QString &dataFim, const QDate &hoje, int anoBase)
{
    DatasFiltro d{vazia(dataIni) ? QString() : dataIni,
                  vazia(dataFim) ? QString() : completa(dataFim, hoje, anoBase)};
    if (d.dataIni.isEmpty())
        return recusaData(d, QStringLiteral("Preencha a Data Inicial!"), QStringLiteral("DataIni"), true,
                          false);
    if (d.dataFim.isEmpty())
        return d;
    const QDate ini = data(d.dataIni), fim = data(d.dataFim);
    // The start date is the one cleared: the end was just typed.
    if (ini.isValid() && fim.isValid() && fim < ini)
        return recusaData(d, QStringLiteral("Data Final não pode ser menor que Dada Inicial!"),
                          QStringLiteral("DataIni"), true, false);
    if (!fim.isValid())
        return recusaData(d, kDataInvalida, QStringLiteral("DataFim"), false, true);
    return d;
}

} // namespace pdv
