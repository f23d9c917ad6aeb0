#include "Kardex.h"

#include "TiposMovimento.h"

#include "products/ProdGrade.h"
#include "products/Produto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/texto/FormatoNumero.h"

#include <algorithm>

namespace estoque {

namespace {

QDate dataDoTexto(const QString &s)
{
    return QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString mascara(const Decimal &v, const char *m)
{
    return shell::formataMascara(QString::fromLatin1(m), v);
}

bool colunaDesconhecida(const std::exception &e)
{
    return QString::fromUtf8(e.what()).contains(QLatin1String("Column unknown"), Qt::CaseInsensitive);
}

// The look-ups of the rare rows, each statement prepared once per consultation.
class Consultas
{
public:
    Consultas(db::Conexao &c, const QString &codEmpresa, const QString &codProd, const QString &codGrade)
        : m_conexao(c), m_codEmpresa(codEmpresa), m_codProd(codProd), m_codGrade(codGrade)
    {
    }

    std::optional<QString> fornecedor(const QString &codigo)
    {
        if (const auto it = m_fornecedores.find(codigo); it != m_fornecedores.end())
            return it->second;
        const std::optional<QString> nome =
            shell::nomeCadastrado(m_conexao, shell::pesquisaFornecedores(), codigo);
        m_fornecedores.emplace(codigo, nome);
        return nome;
    }

    // The purchase item's price net of its discount; 0 without the item. The keys go in at the
    // ledger's widths: a document or agent wider than the invoice's columns names no item.
    Decimal precoNF(const QString &documento, const QString &fornecedor)
    {
        if (!m_item)
            m_item.emplace(m_conexao.preparar(QStringLiteral(
                "SELECT FIRST 1 COALESCE(PRECONF, 0) - COALESCE(DESCVLR, 0) AS PRECO FROM NFENTRI "
                "WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONF = CAST(:PNUMERONF AS VARCHAR(15)) "
                "AND CODFORNEC = CAST(:PCODFORNEC AS VARCHAR(10)) AND CODPROD = :PCODPROD AND CODGRADE = "
                ":PCODGRADE")));
        const db::Resultado r = m_item->bind(u"PCODEMPRESA", m_codEmpresa)
                                    .bind(u"PNUMERONF", documento)
                                    .bind(u"PCODFORNEC", fornecedor)
                                    .bind(u"PCODPROD", m_codProd)
                                    .bind(u"PCODGRADE", m_codGrade)
                                    .executar();
        return r.vazio() ? Decimal() : r.primeira().decimal(u"PRECO");
    }

    // "cause -- description" of the inventory record; empty without it.
    QString causaInventario(const QDate &data, const QString &documento)
    {
        if (!m_inventario)
            m_inventario.emplace(m_conexao.preparar(QStringLiteral(
                "SELECT FIRST 1 I.CODCAUSA, C.DESCRICAO FROM INVENTA I "
                "INNER JOIN CAUSINV C ON C.CODCAUSA = I.CODCAUSA "
                "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.DATAINV = :PDATAINV AND I.CODPROD = :PCODPROD "
                "AND I.DOCUMENTO = :PDOCUMENTO AND I.CODGRADE = :PCODGRADE")));
        const db::Resultado r = m_inventario->bind(u"PCODEMPRESA", m_codEmpresa)
                                    .bind(u"PDATAINV", data)
                                    .bind(u"PCODPROD", m_codProd)
                                    .bind(u"PDOCUMENTO", documento)
                                    .bind(u"PCODGRADE", m_codGrade)
                                    .executar();
        if (r.vazio())
            return {};
        return r.primeira().texto(u"CODCAUSA") + QStringLiteral(" -- ") + r.primeira().texto(u"DESCRICAO");
    }

private:
    db::Conexao &m_conexao;
    QString m_codEmpresa, m_codProd, m_codGrade;
    std::optional<db::Comando> m_item, m_inventario;
    std::map<QString, std::optional<QString>> m_fornecedores;
};

} // namespace

PeriodoKardex FPeriodoPadraoKardex(db::Conexao &conexao, const QDate &hoje)
{
    PeriodoKardex p{QString::fromLatin1(DataIniKardexPadrao), QString::fromLatin1(DataFimKardexPadrao)};
    try {
        const db::Resultado r =
            conexao.consultar(QStringLiteral("SELECT FIRST 1 NUMERODIASEXIBICAOKARDEX FROM PARAPDV"));
        if (r.vazio() || r.primeira().nulo(u"NUMERODIASEXIBICAOKARDEX"))
            return p;
        const qint64 dias = r.primeira().inteiro(u"NUMERODIASEXIBICAOKARDEX");
        if (dias == 0)
            return p;
        p.dataFim = hoje.toString(QStringLiteral("dd/MM/yyyy"));
        p.dataIni = hoje.addDays(-dias).toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception &) {
        // A database without the setting keeps the whole-history period.
    }
    return p;
}

bool FOrdemKardexAlfabetica(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 ORDEMKARDEXALFABETICA FROM PARAPDV"));
    return !r.vazio() && r.primeira().texto(u"ORDEMKARDEXALFABETICA") == QLatin1String("S");
}

bool FControleReceituario(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 CONTROLERECEITUARIO FROM PARAFAT"));
    return !r.vazio() && r.primeira().texto(u"CONTROLERECEITUARIO") == QLatin1String("S");
}

LeituraConfigKardex FMostraConfiguracaoKardex(db::Conexao &conexao)
{
    LeituraConfigKardex l;
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT NUMERODIASEXIBICAOKARDEX, ORDEMKARDEXALFABETICA FROM PARAPDV"));
        if (!r.vazio()) {
            l.config.numeroDias = int(r.primeira().inteiro(u"NUMERODIASEXIBICAOKARDEX"));
            l.config.ordemAlfabetica = r.primeira().texto(u"ORDEMKARDEXALFABETICA") == QLatin1String("S");
        }
        l.lido = true;
    } catch (const std::exception &e) {
        l.aviso = colunaDesconhecida(e)
                      ? QString::fromUtf8(MsgParametroInexistente)
                      : QStringLiteral("Ocorreu um erro ao mostrar o paramêtro.\rMotivo: ") +
                            QString::fromUtf8(e.what());
    }
    return l;
}

QString PGravaConfiguracaoKardex(db::Conexao &conexao, const ConfigKardex &config,
                                 const QString &nivelUsuario)
{
    // The settings hold for every workstation.
    if (nivelUsuario != QLatin1String("3"))
        return QStringLiteral("Somente um usuário com acesso total pode alterar a configuração do Kardex.");
    if (config.numeroDias < 0)
        return QStringLiteral("O número de dias não pode ser negativo.");
    try {
        db::Transacao t(conexao);
        conexao.executar(QStringLiteral("UPDATE PARAPDV SET NUMERODIASEXIBICAOKARDEX = :PNUMERODIASEXIBICAO, "
                                        "ORDEMKARDEXALFABETICA = :PORDEMALFABETICA"),
                         {{QStringLiteral("PNUMERODIASEXIBICAO"), std::int64_t(config.numeroDias)},
                          {QStringLiteral("PORDEMALFABETICA"),
                           config.ordemAlfabetica ? QStringLiteral("S") : QStringLiteral("N")}});
        t.confirmar();
    } catch (const std::exception &e) {
        return colunaDesconhecida(e) ? QString::fromUtf8(MsgParametroInexistente)
                                     : QStringLiteral("Não foi possível gravar as configurações.\rMotivo: ") +
                                           QString::fromUtf8(e.what());
    }
    return {};
}

bool FAgenteInterno(const QString &codigo)
{
    return !codigo.isEmpty() && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c == u'0'; });
}

ModeloKardex::ModeloKardex(db::Conexao &conexao, bool controleReceituario)
    : m_conexao(conexao), m_receituario(controleReceituario)
{
}

void ModeloKardex::limpa()
{
    m_linhas.clear();
    m_transferencias.clear();
    m_erro.clear();
    estoqueAnterior = precoMedioAnterior = valorEstoqueAnterior = totalEntradas = totalSaidas = Decimal();
    fabricante.clear();
}

QString FSqlKardex(bool receituario)
{
    QString sql = QStringLiteral("SELECT M.DT_MOVIMENTO, M.DOCUMENTO, M.TIPOMOV, M.QUANTIDADE, M.PRECOMEDIO, "
                                 "M.ESTOQANT, M.PRECMEDANT, "
                                 "M.TIPOAGENTE, M.CODIGOAGENTE, M.SEQUENCIA, F.DESCRICAO AS FABRICANTE, "
                                 "CL.CODCLIENTE AS CLIENTEACHADO, CL.NOME AS NOMECLIENTE");
    sql += receituario ? QStringLiteral(", R.NUMRECEITUARIO, CI.CIDADE ")
                       : QStringLiteral(", CAST('' AS VARCHAR(10)) AS NUMRECEITUARIO, "
                                        "CAST('' AS VARCHAR(30)) AS CIDADE ");
    sql += QStringLiteral("FROM MVGERAL M INNER JOIN PRODUTO P ON P.CODPROD = M.CODPROD "
                          "LEFT JOIN CADFABR F ON F.CODFABRIC = P.CODFABRIC "
                          "LEFT JOIN CLIENTE CL ON M.TIPOAGENTE = 'C' AND CL.CODCLIENTE = M.CODIGOAGENTE ");
    if (receituario)
        sql += QStringLiteral(
            "LEFT JOIN PEDIDOIRECEITUARIO R ON R.CODEMPRESA = M.CODEMPRESA AND R.TIPOPEDIDO = M.TIPOMOV "
            "AND R.CODPEDIDO = M.DOCUMENTO AND R.CODPROD = M.CODPROD AND R.CODGRADE = M.CODGRADE "
            "LEFT JOIN CIDADES CI ON CI.CODCIDADE = CL.CODCIDADE ");
    sql += QStringLiteral(
        "WHERE M.CODEMPRESA = :PCODEMPRESA AND M.CODPROD = :PCODPROD AND M.CODGRADE = :PCODGRADE "
        "AND M.DT_MOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM "
        "ORDER BY M.DT_MOVIMENTO, M.SEQUENCIA");
    return sql;
}

bool ModeloKardex::FLocalizaMvGeral(const QString &codEmpresa, const QString &codProd,
                                    const QString &codGrade, const QString &dataIni, const QString &dataFim)
{
    limpa();
    m_codEmpresa = codEmpresa;
    m_codProd = codProd;
    m_codGrade = codGrade;
    // The clients' names come with the rows (nearly every row of a fuel is a sale); the few
    // supplier, purchase and inventory rows are looked up with statements prepared once.
    const QString sql = FSqlKardex(m_receituario);
    try {
        // One transaction for the rows and their look-ups.
        db::Transacao leitura(m_conexao);
        const db::Resultado r =
            m_conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                      {QStringLiteral("PCODPROD"), codProd},
                                      {QStringLiteral("PCODGRADE"), codGrade},
                                      {QStringLiteral("PDATAINI"), dataDoTexto(dataIni)},
                                      {QStringLiteral("PDATAFIM"), dataDoTexto(dataFim)}});
        Consultas consultas(m_conexao, codEmpresa, codProd, codGrade);
        m_linhas.reserve(std::size_t(r.quantidade()));
        const db::Colunas *c = r.colunas();
        const int cData = c->indice(u"DT_MOVIMENTO"), cDoc = c->indice(u"DOCUMENTO"),
                  cTipo = c->indice(u"TIPOMOV"), cQtd = c->indice(u"QUANTIDADE"),
                  cMedio = c->indice(u"PRECOMEDIO"), cAnt = c->indice(u"ESTOQANT"),
                  cMedAnt = c->indice(u"PRECMEDANT"), cTipoAg = c->indice(u"TIPOAGENTE"),
                  cAgente = c->indice(u"CODIGOAGENTE"), cSeq = c->indice(u"SEQUENCIA"),
                  cCliente = c->indice(u"CLIENTEACHADO"), cNome = c->indice(u"NOMECLIENTE"),
                  cRec = c->indice(u"NUMRECEITUARIO"), cCidade = c->indice(u"CIDADE");
        for (const db::Linha &x : r) {
            LinhaKardex l;
            l.data = db::paraData(x.valor(cData));
            l.documento = db::paraTexto(x.valor(cDoc));
            l.tipoMov = db::paraTexto(x.valor(cTipo));
            l.tipoAgente = db::paraTexto(x.valor(cTipoAg));
            l.codigoAgente = db::paraTexto(x.valor(cAgente));
            l.sequencia = int(db::paraInteiro(x.valor(cSeq)));
            l.quantidadeNula = db::ehNulo(x.valor(cQtd));
            l.quantidade = db::paraDecimal(x.valor(cQtd));
            l.estoqAnt = db::paraDecimal(x.valor(cAnt));
            l.precMedAnt = db::paraDecimal(x.valor(cMedAnt));
            l.precoMedio = db::paraDecimal(x.valor(cMedio));
            l.receituario = db::paraTexto(x.valor(cRec));
            l.cidade = db::paraTexto(x.valor(cCidade));
            l.agente = l.codigoAgente;
            if (l.tipoAgente == QLatin1String("F")) {
                const auto nome = consultas.fornecedor(l.codigoAgente);
                l.agente +=
                    nome ? QStringLiteral(" - ") + *nome : QStringLiteral(" - Fornecedor Não Cadastrado");
            } else if (l.tipoAgente == QLatin1String("C")) {
                l.agente += db::ehNulo(x.valor(cCliente))
                                ? QStringLiteral(" - Cliente Não Cadastrado")
                                : QStringLiteral(" - ") + db::paraTexto(x.valor(cNome));
            }
            if (m_linhas.empty())
                fabricante = x.texto(u"FABRICANTE");
            if (l.tipoMov == QLatin1String("01"))
                l.precoNF = consultas.precoNF(l.documento, l.codigoAgente);
            if ((l.tipoMov == QLatin1String("02") || l.tipoMov == QLatin1String("52")) &&
                FAgenteInterno(l.codigoAgente))
                l.causaInventario = consultas.causaInventario(l.data, l.documento);
            calcula(l);
            m_linhas.push_back(std::move(l));
        }
    } catch (const std::exception &e) {
        m_erro = QString::fromUtf8(e.what());
        m_linhas.clear();
        fabricante.clear();
        return false;
    }
    if (m_linhas.empty())
        return false;
    const LinhaKardex &primeira = m_linhas.front();
    estoqueAnterior = primeira.estoqAnt;
    precoMedioAnterior = primeira.precMedAnt;
    valorEstoqueAnterior = estoqueAnterior * precoMedioAnterior;
    for (const LinhaKardex &l : m_linhas) {
        if (l.quantidadeNula || l.quantidade <= Decimal())
            continue;
        (l.saida ? totalSaidas : totalEntradas) += l.quantidade;
    }
    return true;
}

void ModeloKardex::calcula(LinhaKardex &l)
{
    l.tipo = FDescTipoMovEstoque(l.tipoMov);
    l.saida = !FTipoMovEntrada(l.tipoMov);
    if (l.saida) {
        l.saidaQt = l.quantidade;
        l.estoque = l.estoqAnt - l.quantidade;
    } else {
        l.entrada = l.quantidade;
        l.estoque = l.estoqAnt + l.quantidade;
    }
    const bool interno = FAgenteInterno(l.codigoAgente);
    if ((l.tipoMov == QLatin1String("12") || l.tipoMov == QLatin1String("64")) &&
        l.tipoAgente == QLatin1String("A") && interno)
        l.agente = agenteTransferencia(l);
    // Without an inventory record the agent stays as it was.
    if ((l.tipoMov == QLatin1String("02") || l.tipoMov == QLatin1String("52")) && interno &&
        !l.causaInventario.isEmpty())
        l.agente = l.causaInventario;
    l.valorEstoque = l.precoMedio * l.estoque;
    if (l.valorEstoque < Decimal())
        l.valorEstoque = Decimal();
}

QString ModeloKardex::agenteTransferencia(const LinhaKardex &l)
{
    const QString chave = l.tipoMov + QLatin1Char('|') + l.documento;
    if (const auto it = m_transferencias.find(chave); it != m_transferencias.end())
        return it->second;
    const db::Resultado r = m_conexao.consultar(
        QStringLiteral("SELECT FIRST 1 T.EMPRESAORIGEM, T.EMPRESADESTINO, O.NOMEEMPRESA AS NOMEORIGEM, "
                       "D.NOMEEMPRESA AS NOMEDESTINO FROM TRANSFESTOQUE T "
                       "INNER JOIN FILIAIS O ON O.CODEMPRESA = T.EMPRESAORIGEM "
                       "INNER JOIN FILIAIS D ON D.CODEMPRESA = T.EMPRESADESTINO "
                       "WHERE T.DOCUMENTO = :PDOCUMENTO"),
        {{QStringLiteral("PDOCUMENTO"), l.documento}});
    QString texto;
    if (!r.vazio()) {
        const db::Linha &t = r.primeira();
        texto = l.tipoMov == QLatin1String("64")
                    ? t.texto(u"EMPRESADESTINO") + QStringLiteral(" -- ") + t.texto(u"NOMEDESTINO")
                    : t.texto(u"EMPRESAORIGEM") + QStringLiteral(" -- ") + t.texto(u"NOMEORIGEM");
    }
    m_transferencias.emplace(chave, texto);
    return texto;
}

bool ModeloKardex::FTemPainel(int linha) const
{
    if (linha < 0 || linha >= int(m_linhas.size()))
        return false;
    const QString &t = m_linhas[std::size_t(linha)].tipoMov;
    return t == QLatin1String("01") || t == QLatin1String("51");
}

QString ModeloKardex::FTextoPainel(int linha)
{
    if (!FTemPainel(linha))
        return {};
    const LinhaKardex &l = m_linhas[std::size_t(linha)];
    const auto data = [](const db::Linha *x, QStringView campo) {
        return x ? x->data(campo).toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    const auto texto = [](const db::Linha *x, QStringView campo, int largura) {
        return x ? x->texto(campo).left(largura) : QString();
    };
    const auto total = [](const db::Linha *x) {
        return mascara(x ? x->decimal(u"TOTALNF") : Decimal(), "###,###,##0.00").left(15);
    };
    QStringList linhas;
    if (l.tipoMov == QLatin1String("01")) {
        const db::Resultado r = m_conexao.consultar(
            QStringLiteral("SELECT C.CODOPER, O.DESCRICAO, C.DT_EMISSAO, C.TOTALNF, T.NOME FROM NFENTRC C "
                           "LEFT JOIN TRANSPT T ON T.CODTRANSPT = C.CODTRANSPT "
                           "LEFT JOIN CDOPERC O ON O.CODOPER = C.CODOPER "
                           "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.CODFORNEC = :PCODFORNEC "
                           "AND C.NUMERONF = :PNUMERONF"),
            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
             {QStringLiteral("PCODFORNEC"), l.codigoAgente.left(6)},
             {QStringLiteral("PNUMERONF"), l.documento.left(6)}});
        const db::Linha *x = r.vazio() ? nullptr : &r.primeira();
        linhas << QStringLiteral("Tipo Operacao.: ") + texto(x, u"CODOPER", 3) + QLatin1Char(' ') +
                      texto(x, u"DESCRICAO", 25)
               << QStringLiteral("Fornecedor....: ") + l.agente
               << QStringLiteral("Emissao Nf....: ") + data(x, u"DT_EMISSAO")
               << QStringLiteral("Total Nf......: ") + total(x)
               << QStringLiteral("Transportadora: ") + texto(x, u"NOME", 35);
        return linhas.join(QLatin1Char('\n'));
    }
    const QString base = QStringLiteral(
        "SELECT C.CODOPER, O.DESCRICAO, C.NUMNF, C.SERIE, C.DT_EMISSAO, C.TOTALNF, T.NOME AS NOMETRANSPT, "
        "C.CODVENDEDOR, V.NOME AS NOMEVENDEDOR FROM NFSAIDC C "
        "LEFT JOIN TRANSPT T ON T.CODTRANSPT = C.CODTRANSPT "
        "LEFT JOIN CDOPERC O ON O.CODOPER = C.CODOPER "
        "LEFT JOIN VENDEND V ON V.CODVENDEDOR = C.CODVENDEDOR WHERE C.CODEMPRESA = :PCODEMPRESA ");
    db::Resultado r = m_conexao.consultar(
        base + QStringLiteral("AND C.TIPOPEDIDO = '51' AND C.CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PCODPEDIDO"), l.documento.left(8)}});
    bool agrupado = false;
    if (r.vazio()) {
        // The order may have been invoiced together with others.
        const db::Resultado p = m_conexao.consultar(
            QStringLiteral("SELECT FIRST 1 NUMNF, SERIE FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                           "AND TIPOPEDIDO = '51' AND CODPEDIDO = :PCODPEDIDO"),
            {{QStringLiteral("PCODEMPRESA"), m_codEmpresa}, {QStringLiteral("PCODPEDIDO"), l.documento}});
        if (!p.vazio()) {
            r = m_conexao.consultar(base + QStringLiteral("AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE"),
                                    {{QStringLiteral("PCODEMPRESA"), m_codEmpresa},
                                     {QStringLiteral("PNUMNF"), p.primeira().texto(u"NUMNF").left(8)},
                                     {QStringLiteral("PSERIE"), p.primeira().texto(u"SERIE").left(2)}});
            agrupado = !r.vazio();
        }
    }
    const db::Linha *x = r.vazio() ? nullptr : &r.primeira();
    QString numero = x ? x->texto(u"NUMNF") + QLatin1Char('/') + x->texto(u"SERIE") : QString();
    if (agrupado)
        numero += QStringLiteral(" (vários pedidos agrupados)");
    linhas << QStringLiteral("Tipo Operacao.: ") + texto(x, u"CODOPER", 3) + QLatin1Char(' ') +
                  texto(x, u"DESCRICAO", 25)
           << QStringLiteral("Cliente.......: ") + l.agente
           << QStringLiteral("Número Nf.....: ") + numero.left(50)
           << QStringLiteral("Emissao Nf....: ") + data(x, u"DT_EMISSAO")
           << QStringLiteral("Total Nf......: ") + total(x)
           << QStringLiteral("Transportadora: ") + texto(x, u"NOMETRANSPT", 35)
           << QStringLiteral("Vendedor......: ") + texto(x, u"CODVENDEDOR", 4) + QLatin1Char(' ') +
                  texto(x, u"NOMEVENDEDOR", 40);
    return linhas.join(QLatin1Char('\n'));
}

QStringList FListaGradesKardex(db::Conexao &conexao, const QString &codProd, bool *comGrades)
{
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, codProd);
    const int tipo = p ? p->grade : 0;
    if (comGrades)
        *comGrades = tipo > 0 && tipo != 2;
    if (tipo <= 0 || tipo == 2)
        return {QString::fromUtf8(GradePadraoKardex)};
    QStringList itens;
    for (const QString &codigo : produtos::FGradesDoProduto(conexao, codProd)) {
        if (tipo == 1 || tipo == 3)
            itens << codigo + QStringLiteral(" - ") +
                         produtos::TColProdGrade::PMontaDescricaoSubGrade(conexao, codigo, tipo);
        else
            itens << codigo;
    }
    return itens;
}

std::optional<GradeCodBarra> FLocalizaCodBarraGrade(db::Conexao &conexao, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<produtos::GradeCodBarraProduto> r =
        produtos::FGradePorCodBarra(conexao, texto.trimmed());
    if (!r)
        return std::nullopt;
    GradeCodBarra g{r->codProd, r->codGrade, {}};
    const int tipo = r->grade;
    if (tipo == 1) {
        g.descricaoGrade = produtos::TColProdGrade::PMontaDescricaoSubGrade(conexao, g.codGrade, 1);
    } else if (tipo == 3) {
        const auto sub = [&conexao](const QString &codigo, int divisao) {
            const db::Resultado d = conexao.consultar(
                QStringLiteral(
                    "SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :PCOD AND TIPODIVISAO = :PDIV"),
                {{QStringLiteral("PCOD"), codigo}, {QStringLiteral("PDIV"), std::int64_t(divisao)}});
            return d.vazio() ? QString() : d.primeira().texto(u"DESCSUBGRADE");
        };
        g.descricaoGrade =
            (sub(g.codGrade.left(2), 1) + QLatin1Char('-') + sub(g.codGrade.mid(2, 2), 2)).left(40);
    }
    return g;
}

std::optional<ProdutoKardex> FProdutoVizinhoKardex(db::Conexao &conexao, const QString &codProd,
                                                   const QString &descricao, bool proximo, bool alfabetica)
{
    const auto r = produtos::FProdutoVizinho(conexao, codProd, descricao, alfabetica, proximo);
    if (!r)
        return std::nullopt;
    return ProdutoKardex{r->codProd, r->descricao};
}

} // namespace estoque
