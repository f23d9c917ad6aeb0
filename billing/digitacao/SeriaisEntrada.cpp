#include "SeriaisEntrada.h"

#include "billing/digitacao/SqlPedido.h"
#include "products/Produto.h"
#include "shell/db/Erros.h"
#include "shell/estoque/SeriesLotes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "stock/ReservaSeriais.h"
#include "stock/TiposMovimento.h"

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The movement of goods taken in exchange as this entry writes and reads it (CTPERMU's serials);
// the counter's exchange of a sold serial is "09" and is not read here.
const QString kTipoMovPermuta = QStringLiteral("07");
const QString kTipoMovEntrada = QStringLiteral("06");
const QString kTipoMovVenda = QStringLiteral("51");

shell::Recusa aviso(const QString &texto)
{
    return shell::Recusa::de(texto);
}

shell::Sessao sessaoDa(const QString &codEmpresa)
{
    shell::Sessao s;
    s.CodEmpresaAtual = codEmpresa;
    return s;
}

int inteiro(const Decimal &q)
{
    return int(q.parteInteira());
}

std::optional<db::Linha> movimentoAtual(db::Conexao &c, const ItemSerial &item, const QString &serial)
{
    const db::Resultado r = c.consultar(
        S("SELECT TIPOMOV, DOCUMENTO, MOTIVOBLOQUEIO, DOCTORESERVA FROM CONTSER WHERE MOVATUAL = 'S' AND "
          "CODEMPRESA = :E AND CODPROD = :P AND NUMSERIE = :S"),
        {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("S"), serial}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace

TipoItemSerial FTipoItemSerial(bool controleSerie, bool atualEst, bool produtoControlaSerie,
                               const QString &tpOperacao, bool devVenda)
{
    if (!controleSerie || !atualEst || !produtoControlaSerie)
        return TipoItemSerial::Nenhum;
    return tpOperacao == QLatin1String("A") || devVenda ? TipoItemSerial::Entrada : TipoItemSerial::Venda;
}

shell::Recusa FSerialDevolucaoValido(db::Conexao &c, const ItemSerial &item, const QString &serial)
{
    const std::optional<db::Linha> m = movimentoAtual(c, item, serial);
    if (!m)
        return {};
    const QString tipoMov = m->texto(u"TIPOMOV").trimmed();
    const QString documento = m->texto(u"DOCUMENTO").trimmed();
    if (estoque::FTipoMovEntrada(tipoMov)) {
        if (documento != item.codPedido.trimmed())
            return aviso(S("O Serial ") + serial + S(" já deu entrada pelo documento ") + documento + S("!"));
        if (!m->nulo(u"MOTIVOBLOQUEIO"))
            return aviso(S("O Serial ") + serial + S(" foi bloqueado. \rMotivo: ") +
                         m->texto(u"MOTIVOBLOQUEIO") + S("."));
        if (!m->nulo(u"DOCTORESERVA"))
            return aviso(S("O Serial ") + serial + S(" está reservado para o documento ") +
                         m->texto(u"DOCTORESERVA").trimmed() + S("."));
        return {};
    }
    if (item.devVenda) {
        if (documento != item.codPedidoDevol.trimmed())
            return aviso(S("O Serial ") + serial + S(" já foi vendido novamente pelo documento ") +
                         documento + S("!"));
        return {};
    }
    if (item.tpOperacao == QLatin1String("A"))
        return aviso(S("O Serial ") + serial + S(" foi vendido pelo documento ") + documento +
                     S("\rpara entrar com ele novamente use NF de devolução!"));
    return {};
}

shell::Recusa FConfereSeriaisDevolucao(db::Conexao &c, const ItemSerial &item,
                                       const SeriaisEscolhidos &escolhidos)
{
    if (item.tipo != TipoItemSerial::Entrada)
        return {};
    for (const db::Linha &l : c.consultar(
             S("SELECT NUMSERIE FROM CONTSER WHERE TIPOMOV = '06' AND CODEMPRESA = :E AND CODPROD = :P AND "
               "DOCUMENTO = :D ORDER BY DT_MOVIMENTO, NUMSERIE"),
             {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("D"), item.codPedido}}))
        if (shell::Recusa r = FSerialDevolucaoValido(c, item, l.texto(u"NUMSERIE").trimmed()))
            return r;
    if (!escolhidos)
        return {};
    for (const estoque::SerialGarantia &s : *escolhidos)
        if (shell::Recusa r = FSerialDevolucaoValido(c, item, s.serial.trimmed()))
            return r;
    if (Decimal(static_cast<long long>(escolhidos->size())) != item.quantidade)
        return aviso(S("O número de seriais está diferente da quantidade de itens do produto!"));
    return {};
}

shell::Recusa FConfereSeriaisReservados(db::Conexao &c, const ItemSerial &item,
                                        const SeriaisEscolhidos &escolhidos)
{
    if (item.tipo != TipoItemSerial::Venda || !escolhidos)
        return {};
    if (Decimal(static_cast<long long>(escolhidos->size())) > item.quantidade)
        return aviso(S("Existe mais seriais reservados que a quantidade do item!"));
    const std::vector<estoque::SerialDisponivel> disponiveis =
        estoque::FSeriaisDisponiveis(c, item.codEmpresa, kTipoPedidoNF, item.codPedido, item.codProd);
    if (disponiveis.empty() && !escolhidos->empty())
        return aviso(S("Não existem mais seriais disponíveis para esse produto!"));
    for (const estoque::SerialGarantia &s : *escolhidos) {
        const QString serial = s.serial.trimmed();
        const bool ha = std::any_of(disponiveis.begin(), disponiveis.end(),
                                    [&](const estoque::SerialDisponivel &d) { return d.numSerie == serial; });
        if (!ha)
            return aviso(S("O Serial ") + serial +
                         S(" foi reservado para esse produto, mas não está mais disponível!"));
    }
    return {};
}

void PExcluiSeriaisEntrada(db::Conexao &c, const QString &codEmpresa, const QString &documento,
                           const QString &codProd)
{
    c.executar(
        S("DELETE FROM CONTSER WHERE CODPROD = :P AND CODEMPRESA = :E AND TIPOMOV = '06' AND DOCUMENTO = :D"),
        {{S("P"), codProd}, {S("E"), codEmpresa}, {S("D"), documento}});
}

void PGravaSeriaisEntrada(db::Conexao &c, const ItemSerial &item, const SeriaisEscolhidos &escolhidos)
{
    if (!item.controleSerie)
        return;
    PExcluiSeriaisEntrada(c, item.codEmpresa, item.codPedido, item.codProd);
    if (!escolhidos)
        return;
    // ULTIMOMOV (the serial's last movement + 1) and MOVATUAL are the database's.
    for (const estoque::SerialGarantia &s : *escolhidos) {
        const QDate data = QDate::fromString(s.garantia.trimmed(), QStringLiteral("dd/MM/yyyy"));
        db::Valor garantia;
        if (data.isValid())
            garantia = data;
        c.executar(S("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                     "DT_MOVIMENTO, DATAGARANTIA, VALOR) VALUES (:S, :P, :E, '06', :D, :A, :DT, :G, :V)"),
                   {{S("S"), s.serial.trimmed()},
                    {S("P"), item.codProd},
                    {S("E"), item.codEmpresa},
                    {S("D"), item.codPedido},
                    {S("A"), item.codCliente},
                    {S("DT"), item.dataMov},
                    {S("G"), garantia},
                    {S("V"), item.precoNf}});
    }
}

void PLiberaReservasSeriais(db::Conexao &c, bool controleSerie, const QString &codEmpresa,
                            const QString &tipoPedido, const QString &codProd, const QString &codPedido)
{
    if (!controleSerie)
        return;
    c.executar(
        S("UPDATE CONTSER SET DOCTORESERVA = NULL, TIPODOCRESERVA = NULL WHERE CODEMPRESA = :E AND CODPROD "
          "= :P AND DOCTORESERVA = :D AND TIPODOCRESERVA = :T"),
        {{S("E"), codEmpresa}, {S("P"), codProd}, {S("D"), codPedido}, {S("T"), tipoPedido}});
}

void PReservaSeriais(db::Conexao &c, const ItemSerial &item, const QString &tipoPedido,
                     const SeriaisEscolhidos &escolhidos)
{
    if (!item.controleSerie)
        return;
    PLiberaReservasSeriais(c, true, item.codEmpresa, tipoPedido, item.codProd, item.codPedido);
    if (!escolhidos)
        return;
    for (const estoque::SerialGarantia &s : *escolhidos) {
        // Only a serial still free: one another order reserved since the check is not taken from it.
        const int n = c.executar(
            S("UPDATE CONTSER SET DOCTORESERVA = :D, TIPODOCRESERVA = :T WHERE CODEMPRESA = :E AND CODPROD = "
              ":P AND "
              "NUMSERIE = :S AND TIPOMOV <= '50' AND MOVATUAL = 'S' AND MOTIVOBLOQUEIO IS NULL AND "
              "(COALESCE(DOCTORESERVA, '') = '' OR (DOCTORESERVA = :D AND TIPODOCRESERVA = :T))"),
            {{S("D"), item.codPedido},
             {S("T"), tipoPedido},
             {S("E"), item.codEmpresa},
             {S("P"), item.codProd},
             {S("S"), s.serial.trimmed()}});
        if (n == 0)
            throw shell::ErroNegocio(S("O Serial ") + s.serial.trimmed() +
                                     S(" foi reservado para esse produto, mas não está mais disponível!"));
    }
}

void PGravaSeriaisItem(db::Conexao &c, const ItemSerial &item, const SeriaisEscolhidos &escolhidos)
{
    if (item.tipo == TipoItemSerial::Entrada)
        PGravaSeriaisEntrada(c, item, escolhidos);
    else if (item.tipo == TipoItemSerial::Venda)
        PReservaSeriais(c, item, kTipoPedidoNF, escolhidos);
}

void PExcluiSeriaisDocumento(db::Conexao &c, bool controleSerie, const QString &codEmpresa,
                             const QString &codPedido, const QString &codProd, const QString &tipoMov)
{
    if (!controleSerie)
        return;
    c.executar(
        S("DELETE FROM CONTSER WHERE MOVATUAL = 'S' AND CODEMPRESA = :E AND CODPROD = :P AND DOCUMENTO = :D "
          "AND TIPOMOV = :T"),
        {{S("E"), codEmpresa}, {S("P"), codProd}, {S("D"), codPedido}, {S("T"), tipoMov}});
}

shell::Recusa FConfereReservasSeriais(db::Conexao &c, const PedidoSerial &p)
{
    if (p.tpOperacao == QLatin1String("A") || p.devVenda || !p.atualEst || !p.controleSerie)
        return {};
    for (const db::Linha &l :
         FMontaSqlPedidoI(p.codEmpresa, kTipoPedidoNF, p.codPedido, p.codCliente).roda(c)) {
        const QString codProd = l.texto(u"CODPROD");
        if (codProd.startsWith(u'P') || codProd.startsWith(u'S'))
            continue;
        const std::optional<produtos::Produto> prod = produtos::FLeProduto(c, codProd);
        if (!prod || prod->controleSerie != QLatin1String("S"))
            continue;
        const db::Resultado r =
            c.consultar(S("SELECT COUNT(*) AS N FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL AND CODEMPRESA = "
                          ":E AND CODPROD = :P "
                          "AND TIPODOCRESERVA = '51' AND DOCTORESERVA = :D"),
                        {{S("E"), p.codEmpresa}, {S("P"), codProd}, {S("D"), p.codPedido}});
        const int reservados = int(r.primeira().inteiro(u"N"));
        const int quantidade = inteiro(l.decimal(u"QUANTIDADE"));
        if (reservados < quantidade)
            return aviso(S("Faltam ") + QString::number(quantidade - reservados) +
                         S(" reserva(s) de seriais, para o produto ") + codProd + S(" - ") +
                         prod->descricao.trimmed() + S("!"));
    }
    return {};
}

bool FHaPermutaVendida(db::Conexao &c, const ItemSerial &item)
{
    if (!item.controleSerie)
        return false;
    return !c.consultar(
                 S("SELECT FIRST 1 1 FROM CTPERMU P INNER JOIN CONTSER C ON C.CODEMPRESA = P.CODEMPRESA AND "
                   "C.NUMSERIE = P.NUMSERIE AND C.CODPROD = P.CODPRODUSADO AND C.CODPEDIDO = P.CODPEDIDO AND "
                   "C.TIPOMOV = '07' WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '51' AND P.CODPRODNOVO = :P "
                   "AND P.CODPEDIDO = :D AND (C.ULTIMOMOV = 0 OR C.MOVATUAL IS DISTINCT FROM 'S')"),
                 {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("D"), item.codPedido}})
                .vazio();
}

void PExcluiContSer(db::Conexao &c, bool controleSerie, const QString &codEmpresa, const QString &codPedido,
                    const QString &codProd, int quantidade, const QString &tipoMov)
{
    if (!controleSerie)
        return;
    const shell::Sessao sessao = sessaoDa(codEmpresa);
    try {
        for (int i = 0; i < quantidade; ++i) {
            const db::Resultado r = c.consultar(
                S("SELECT FIRST 1 NUMSERIE, ULTIMOMOV FROM CONTSER WHERE MOVATUAL = 'S' AND CODEMPRESA = :E "
                  "AND "
                  "TIPOMOV = :T AND DOCUMENTO = :D AND CODPROD = :P ORDER BY CODEMPRESA, TIPOMOV, CODPROD, "
                  "NUMSERIE"),
                {{S("E"), codEmpresa}, {S("T"), tipoMov}, {S("D"), codPedido}, {S("P"), codProd}});
            if (r.vazio())
                break;
            if (!shell::FExcluiUltimoMovSerie(c, sessao, r.primeira().texto(u"NUMSERIE"), codProd,
                                              int(r.primeira().inteiro(u"ULTIMOMOV"))))
                break;
        }
    } catch (const db::ErroDeadlock &) {
        throw; // the owner of the unit runs it again
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            S("Atenção! Ocorreu o seguinte erro no Banco: \r") + QString::fromUtf8(e.what()) +
            S("\r por isso, os nºs de série do Produto \"") + codProd + S("\" não podem ser excluídos!"));
    }
}

void PExcluiPermuta(db::Conexao &c, bool controleSerie, const QString &codEmpresa, const QString &codPedido,
                    const QString &codProdNovo)
{
    if (codProdNovo.trimmed().isEmpty())
        return;
    const db::Resultado r = c.consultar(S("SELECT CODPRODUSADO, NUMSERIE, DATAPEDIDO, VALORUSADO FROM "
                                          "CTPERMU WHERE CODEMPRESA = :E AND TIPOPEDIDO "
                                          "= '51' AND CODPEDIDO = :D AND CODPRODNOVO = :P"),
                                        {{S("E"), codEmpresa}, {S("D"), codPedido}, {S("P"), codProdNovo}});
    for (const db::Linha &l : r) {
        PExcluiContSer(c, controleSerie, codEmpresa, codPedido, l.texto(u"CODPRODUSADO"), 1, kTipoMovPermuta);
        c.executar(
            S("DELETE FROM CTPERMU WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' AND CODPEDIDO = :D AND "
              "CODPRODNOVO = :P AND CODPRODUSADO = :U AND NUMSERIE = :S AND DATAPEDIDO = :DT AND VALORUSADO "
              "= :V"),
            {{S("E"), codEmpresa},
             {S("D"), codPedido},
             {S("P"), codProdNovo},
             {S("U"), l.texto(u"CODPRODUSADO")},
             {S("S"), l.texto(u"NUMSERIE")},
             {S("DT"), l.data(u"DATAPEDIDO")},
             {S("V"), l.decimal(u"VALORUSADO")}});
    }
}

std::vector<estoque::SerialGarantia> PCarregaSeriaisItem(db::Conexao &c, const ItemSerial &item)
{
    std::vector<estoque::SerialGarantia> v;
    const bool entrada = item.tpOperacao == QLatin1String("A") || item.devVenda;
    const QString sql =
        entrada
            ? S("SELECT NUMSERIE, DATAGARANTIA FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                "TIPOMOV = "
                "'06' AND DOCUMENTO = :D ORDER BY DT_MOVIMENTO, NUMSERIE")
            : S("SELECT NUMSERIE, CAST(NULL AS DATE) AS DATAGARANTIA FROM CONTSER WHERE MOTIVOBLOQUEIO IS "
                "NULL AND "
                "CODEMPRESA = :E AND CODPROD = :P AND TIPODOCRESERVA = '51' AND DOCTORESERVA = :D ORDER BY "
                "DT_MOVIMENTO, NUMSERIE");
    for (const db::Linha &l :
         c.consultar(sql, {{S("E"), item.codEmpresa}, {S("P"), item.codProd}, {S("D"), item.codPedido}}))
        v.push_back({l.texto(u"NUMSERIE").trimmed(),
                     l.nulo(u"DATAGARANTIA")
                         ? QString()
                         : l.data(u"DATAGARANTIA").toString(QStringLiteral("dd/MM/yyyy"))});
    return v;
}

AberturaSerie FAberturaSerie(const ItemSerial &item, bool atualEst, bool produtoControlaSerie,
                             const QString &tipoPedidoDevol)
{
    AberturaSerie a;
    if (item.controleSerie && atualEst && !produtoControlaSerie) {
        a.texto = S("O produto atual não possui controle de série!");
        a.tipo = shell::TipoMensagem::Informacao;
        return a;
    }
    if (item.devVenda && (item.codPedidoDevol.trimmed().isEmpty() || tipoPedidoDevol.trimmed().isEmpty())) {
        a.texto = S("Para produtos com controle de série, é necessário informar o pedido devolvido!!");
        return a;
    }
    a.modo = item.devVenda ? S("D") : S("E");
    a.quantidade = inteiro(item.quantidade);
    return a;
}

} // namespace faturamento
