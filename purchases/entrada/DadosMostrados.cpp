#include "DadosMostrados.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/SubsTribItem.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/texto/Funcoes.h"

namespace compras {

namespace {

constexpr const char *kMsgDocOrigemInexistente = "Documento de origem inexistente.";
constexpr const char *kMsgDocOrigemLiquidado =
    "Esta devoluçao não pode ser realizada, pois seu documento de origem foi parcialmente liquidado.Estorne "
    "as "
    "liquidações referentes ao documento de origem desta devolução e tente novamente.";

const shell::PesquisaCampo &pesquisaCompradores()
{
    static const shell::PesquisaCampo p{QStringLiteral("COMPRADOR"), QStringLiteral("CODCOMPRADOR"),
                                        QStringLiteral("NOME")};
    return p;
}

} // namespace

QString FDocOrigemDevolucao(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroNf)
{
    const db::ListaParametros p{{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                                {QStringLiteral("PNUMNF"), FCodigoPreenchido(numeroNf, 8)}};
    if (!conexao
             .consultar(QStringLiteral("SELECT FIRST 1 NUMNF FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                                       "AND NUMNF = :PNUMNF"),
                        p)
             .vazio())
        return QStringLiteral("VP") + FCodigoPreenchido(numeroNf, 8);
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA "
                       "AND NUMNF = :PNUMNF"),
        p);
    if (r.vazio())
        return {};
    return (r.primeira().texto(u"TIPOPEDIDO") + r.primeira().texto(u"CODPEDIDO")).trimmed();
}

QString FPedidoNotaOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                          const QString &nfOrigem)
{
    if (nfOrigem.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM NFSAIDC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                       "NUMNF = :N"),
        {{QStringLiteral("E"), codEmpresa},
         {QStringLiteral("C"), codCliente},
         {QStringLiteral("N"), FCodigoPreenchido(nfOrigem, 8)}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODPEDIDO").trimmed();
}

db::Resultado FNotasOrigem(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                           const QDate &dataIni, const QDate &dataFim)
{
    const bool periodo = dataIni.isValid() && dataFim.isValid();
    db::Comando cmd = conexao.preparar(
        QStringLiteral(
            "SELECT NUMNF AS NF, DT_EMISSAO AS EMISSAO, TOTALNF AS TOTAL FROM NFSAIDC WHERE CODEMPRESA = "
            ":PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE") +
        (periodo ? QStringLiteral(" AND DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM") : QString()) +
        QStringLiteral(" ORDER BY DT_EMISSAO DESC, NUMNF"));
    cmd.bind(u"PCODEMPRESA", FCodigoPreenchido(codEmpresa, 2)).bind(u"PCODCLIENTE", codCliente);
    if (periodo)
        cmd.bind(u"PDATAINI", dataIni).bind(u"PDATAFIM", dataFim);
    return cmd.executar();
}

shell::Recusa PBuscaDoctoNF(db::Conexao &conexao, EntradaProdutos &e)
{
    e.totalDocOrigem.reset();
    const QString numero = FCodigoPreenchido(e.texto(QStringLiteral("NFOrigem")), 8);
    const QString &empresa = e.sessao().CodEmpresaAtual;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT TOTALNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = "
                       ":PCODCLIENTE AND NUMNF = :PNUMNF"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(empresa, 2)},
         {QStringLiteral("PCODCLIENTE"), e.codClienteFornecedor},
         {QStringLiteral("PNUMNF"), numero}});
    const auto recusa = [&e](const char *texto) {
        e.defineTexto(QStringLiteral("NFOrigem"), {});
        if (e.campo(QStringLiteral("NFOrigem")).habilitado)
            e.foco = QStringLiteral("NFOrigem");
        shell::Recusa rc = shell::Recusa::de(QString::fromUtf8(texto), QStringLiteral("NFOrigem"));
        rc.limpaCampo = true;
        return rc;
    };
    if (r.vazio())
        return recusa(kMsgDocOrigemInexistente);
    if (e.modoCab == shell::ModoTela::Inclusao &&
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 SITUACAO FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                                       "AND NUMDOCORIG = :PNUMDOCORIG AND SITUACAO = '3'"),
                        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(empresa, 2)},
                         {QStringLiteral("PNUMDOCORIG"), FDocOrigemDevolucao(conexao, empresa, numero)}})
             .vazio())
        return recusa(kMsgDocOrigemLiquidado);
    e.defineTexto(QStringLiteral("NFOrigem"), numero);
    e.totalDocOrigem = r.primeira().decimal(u"TOTALNF");
    return {};
}

std::optional<CabecalhoOrdemCompra> FMontaSQLOcCabec(db::Conexao &conexao, const QString &numeroOc)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM OCCABEC WHERE NUMEROOC = :PNUMEROOC"),
                          {{QStringLiteral("PNUMEROOC"), FCodigoPreenchido(numeroOc, 6)}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const auto t = [&l](const char16_t *c) { return l.texto(QStringView(c)).trimmed(); };
    CabecalhoOrdemCompra o;
    o.numeroOc = t(u"NUMEROOC");
    o.codFornec = t(u"CODFORNEC");
    o.codComprador = t(u"CODCOMPRADOR");
    o.codPrazo = t(u"CODPRAZO");
    o.cifFob = t(u"CIFFOB");
    o.fechado = t(u"FECHADO");
    o.temPrevPag = t(u"TEMPREVPAG");
    o.emissao = l.data(u"DT_EMISSAO");
    o.nomeFornec = shell::nomePorCodigo(conexao, shell::pesquisaFornecedores(), o.codFornec).trimmed();
    o.nomeComprador = shell::nomePorCodigo(conexao, pesquisaCompradores(), o.codComprador).trimmed();
    o.nomePrazo = shell::nomePorCodigo(conexao, cadastros::pesquisaCondicoes(), o.codPrazo).trimmed();
    return o;
}

bool FConhecimentoEmOutraNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numeroConhec,
                              const QString &numeroNf, const QString &codFornec)
{
    if (numeroConhec.trimmed().isEmpty())
        return false;
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 NUMERONF FROM NFENTRC WHERE CODEMPRESA = :PCODEMPRESA "
                                   "AND NUMEROCONHEC = :PNUMEROCONHEC AND NOT (NUMERONF = :PNUMERONF "
                                   "AND CODFORNEC = :PCODFORNEC)"),
                    {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
                     {QStringLiteral("PNUMEROCONHEC"), numeroConhec.trimmed()},
                     {QStringLiteral("PNUMERONF"), numeroNf.trimmed()},
                     {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)}})
                .vazio();
}

std::vector<LinhaLoteEntrada> FLotesItem(db::Conexao &conexao, const QString &codEmpresa,
                                         const QString &codFornec, const QString &codProd,
                                         const QString &numeroNf)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM LOTES WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = '01' AND CODFORNEC = "
            ":PCODFORNEC AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD ORDER BY CODLOTE"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {QStringLiteral("PCODFORNEC"), FCodigoPreenchido(codFornec, 6)},
         {QStringLiteral("PDOCUMENTO"), numeroNf.trimmed()},
         {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)}});
    std::vector<LinhaLoteEntrada> v;
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        const auto t = [&l](const char16_t *c) { return l.texto(QStringView(c)).trimmed(); };
        v.push_back({t(u"CODEMPRESA"), t(u"TIPOMOV"), t(u"DOCUMENTO"), t(u"CODPROD"), t(u"CODLOTE"),
                     l.decimal(u"QUANTIDADE"), l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
                     t(u"NUMDOCORIG"), t(u"CODFORNEC"), t(u"CODFABR")});
    }
    return v;
}

std::vector<SerieEntrada> PCarregaSeriesItem(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &numeroNf, const QString &codProd,
                                             const QString &codFornec)
{
    // A serial of this entry whose current row (any document) is blocked, reserved or an exit can no
    // longer be changed here.
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT S.*, "
            "(SELECT COUNT(*) FROM CONTSER A WHERE A.CODPROD = S.CODPROD AND A.NUMSERIE = S.NUMSERIE "
            "AND A.CODEMPRESA = S.CODEMPRESA AND A.MOVATUAL = 'S' AND (A.DATABLOQUEIO IS NOT NULL "
            "OR COALESCE(TRIM(A.TIPODOCRESERVA), '') <> '' OR A.TIPOMOV > '50')) AS BLOQUEIOS "
            "FROM CONTSER S WHERE S.CODEMPRESA = :PCODEMPRESA AND S.DOCUMENTO = :PDOCUMENTO "
            "AND S.CODPROD = :PCODPROD AND S.TIPOMOV = '01' AND S.CODIGOAGENTE = :PCODIGOAGENTE "
            "ORDER BY S.NUMSERIE"),
        {{QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(codEmpresa, 2)},
         {QStringLiteral("PDOCUMENTO"), numeroNf.trimmed()},
         {QStringLiteral("PCODPROD"), FCodigoPreenchido(codProd, 6)},
         {QStringLiteral("PCODIGOAGENTE"), FCodigoPreenchido(codFornec, 6)}});
    std::vector<SerieEntrada> v;
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        const auto t = [&l](const char16_t *c) { return l.texto(QStringView(c)).trimmed(); };
        SerieEntrada s;
        s.numSerie = t(u"NUMSERIE");
        s.codProd = t(u"CODPROD");
        s.bloqueado = l.inteiro(u"BLOQUEIOS") > 0;
        s.codEmpresa = t(u"CODEMPRESA");
        s.tipoMov = t(u"TIPOMOV");
        s.documento = t(u"DOCUMENTO");
        s.codigoAgente = t(u"CODIGOAGENTE");
        s.sequencia = l.inteiro(u"SEQUENCIA");
        s.movAtual = t(u"MOVATUAL");
        s.dtMovimento = l.data(u"DT_MOVIMENTO");
        s.dataGarantia = l.data(u"DATAGARANTIA");
        s.valor = l.decimal(u"VALOR");
        s.precoCusto = l.decimal(u"PRECOCUSTO");
        s.ultimoMov = l.inteiro(u"ULTIMOMOV");
        s.dataBloqueio = l.data(u"DATABLOQUEIO");
        s.motivoBloqueio = t(u"MOTIVOBLOQUEIO");
        s.usuarioBloqueio = t(u"USUARIOBLOQUEIO");
        s.tipoDocReserva = t(u"TIPODOCRESERVA");
        s.doctoReserva = t(u"DOCTORESERVA");
        v.push_back(std::move(s));
    }
    return v;
}

std::vector<shell::Aviso> PMostraComplementosCabecalho(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString numeroOc = e.texto(QStringLiteral("NumeroOc"));
    e.cifFobOrdem.clear();
    if (!numeroOc.isEmpty())
        if (const std::optional<CabecalhoOrdemCompra> oc = FMontaSQLOcCabec(conexao, numeroOc))
            e.cifFobOrdem = oc->cifFob;
    e.conhecimentoCompartilhado =
        FConhecimentoEmOutraNota(conexao, e.sessao().CodEmpresaAtual, e.texto(QStringLiteral("NumeroConhec")),
                                 e.texto(QStringLiteral("NumeroNf")), e.texto(QStringLiteral("CodFornec")));
    e.totalDocOrigem.reset();
    if (e.campo(QStringLiteral("NFOrigem")).habilitado && e.preenchido(QStringLiteral("NFOrigem")))
        if (const shell::Recusa r = PBuscaDoctoNF(conexao, e))
            return {shell::Aviso{r.tipo, r.texto}};
    return {};
}

void PMostraComplementosItem(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString numero = e.texto(QStringLiteral("NumeroNf"));
    const QString fornec = e.texto(QStringLiteral("CodFornec"));
    const QString prod = e.texto(QStringLiteral("CodProd"));
    const ParametrosEntradaProdutos &p = e.parametros();
    e.ListaLotes.clear();
    if (p.controleLote && e.produtoItem && e.produtoItem->controleLote)
        e.ListaLotes = FLotesItem(conexao, empresa, fornec, prod, numero);
    e.seriesItem.clear();
    if (p.controleSerie)
        e.seriesItem = PCarregaSeriesItem(conexao, empresa, numero, prod, fornec);

    // The ST outside the invoice of an item being changed follows what the header and item say now.
    const CampoEntrada &stFora = e.campo(QStringLiteral("chbStFora"));
    if (!(stFora.marcado && stFora.habilitado))
        return;
    const Decimal valor = FValorSTForaNFDaTela(
        e, FLeParaNF(conexao, QStringLiteral("CONSIDERADESCONTOIPI")).value_or(QString()));
    e.defineTexto(QStringLiteral("ValorStFora"), valor.texto(2, QLatin1Char(',')));
}

} // namespace compras
