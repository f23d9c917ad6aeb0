#include "Receitas.h"
#include "products/Produto.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>
#include <QSet>

namespace receitas {

namespace {

using db::Valor;

Valor dataOuNulo(const QDate &d)
{
    return d.isValid() ? Valor{d} : db::Nulo;
}

QString oitoDigitos(qint64 n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

QString proximoDoMaximo(db::Conexao &c, const QString &tabela, const QString &codEmpresa)
{
    const auto r = c.consultar(
        QStringLiteral("SELECT MAX(CODIGO) AS CODIGO FROM %1 WHERE CODEMPRESA = :PEMP").arg(tabela),
        {{QStringLiteral("PEMP"), codEmpresa}});
    const auto maximo = r.vazio() ? QString() : r.primeira().texto(u"CODIGO").trimmed();
    if (maximo.isEmpty())
        return oitoDigitos(1);
    return oitoDigitos(maximo.toLongLong() + 1);
}

const QString kCabecalho =
    QStringLiteral("SELECT CAB.*, P.CODVENDEDOR AS CODVENDEDORPEDIDO, P.DATAPREVISTAENTREGA, P.DATAPEDIDO, "
                   "CLI.NOME AS NOMECLIENTEPACIENTE, V.NOME AS NOMEVENDEDOR, M.NOME AS NOMEMEDICO, "
                   "S.DESCRICAO AS STATUSRECEITA, F.NOMEEMPRESA "
                   "FROM CAB_RECEITAOFTALMOLOGICA CAB "
                   "LEFT JOIN PEDIDOC P ON P.CODPEDIDO = CAB.CODPEDIDO AND P.CODEMPRESA = CAB.CODEMPRESA "
                   "AND P.TIPOPEDIDO = CAB.TIPOPEDIDO "
                   "LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR "
                   "INNER JOIN CLIENTE CLI ON CLI.CODCLIENTE = CAB.CODCLIENTE "
                   "LEFT JOIN MEDICO M ON M.CODIGO = CAB.CODMEDICO "
                   "INNER JOIN STATUSRECEITA S ON S.CODIGO = CAB.CODSTATUSRECEITA "
                   "LEFT JOIN FILIAIS F ON F.CODEMPRESA = CAB.CODEMPRESA ");

void carregaLente(db::Conexao &c, TReceita &r)
{
    QString sql = QStringLiteral("SELECT R.*");
    QString juncoes;
    for (const auto g : kGrupos) {
        const auto p = prefixoGrupo(g);
        sql += QStringLiteral(", %1P.DESCRICAO AS %1_DESCPROD").arg(p);
        juncoes += QStringLiteral(" LEFT JOIN PRODUTO %1P ON %1P.CODPROD = R.%1_CODPROD").arg(p);
    }
    sql += QStringLiteral(" FROM RECEITAOFTALMOLOGICA R") + juncoes +
           QStringLiteral(" WHERE R.CODCABRECEITAOFT = :PCAB AND R.CODEMPRESA = :PEMP");
    const auto res =
        c.consultar(sql, {{QStringLiteral("PCAB"), r.Codigo}, {QStringLiteral("PEMP"), r.CodEmpresa}});
    TItensReceita itens;
    if (!res.vazio()) {
        const auto &l = res.primeira();
        itens.Codigo = l.texto(u"CODIGO").trimmed();
        itens.CodCabReceitaOft = l.texto(u"CODCABRECEITAOFT").trimmed();
        const auto medida = [&](const QString &col) {
            return l.nulo(col) ? Decimal(kMedidaEmBranco) : l.decimal(col);
        };
        for (const auto g : kGrupos) {
            const auto p = prefixoGrupo(g) + QLatin1Char('_');
            auto &gr = itens.grupo(g);
            gr.esferico = medida(p + QLatin1String("ESFERICO"));
            gr.cilindrico = medida(p + QLatin1String("CILINDRICO"));
            gr.eixo = medida(p + QLatin1String("EIXO"));
            gr.dp = medida(p + QLatin1String("DP"));
            gr.ap = medida(p + QLatin1String("AP"));
            gr.prisma = medida(p + QLatin1String("PRISMA"));
            if (grupoTemAdicao(g))
                gr.adicao = medida(p + QLatin1String("ADICAO"));
            gr.codGrade = l.texto(p + QLatin1String("CODGRADE")).trimmed();
            gr.lenteEquilibrio = int(l.inteiro(p + QLatin1String("LENTEEQUILIBRIO")));
            gr.codProd = l.texto(p + QLatin1String("CODPROD")).trimmed();
            if (!gr.codProd.isEmpty())
                gr.produto =
                    textoProdutoLente(gr.codProd, l.texto(p + QLatin1String("DESCPROD")), gr.codGrade,
                                      TReceita::FDescricaoGrade(c, gr.codProd, gr.codGrade));
        }
    }
    r.Itens = itens;
}

void carregaReceitas(db::Conexao &c, const db::Resultado &res, TColReceitas &lista)
{
    for (const auto &l : res) {
        auto r = std::make_shared<TReceita>();
        r->Codigo = l.texto(u"CODIGO").trimmed();
        r->CodPedido = l.texto(u"CODPEDIDO").trimmed();
        r->DataPrevistaEntrega = l.data(u"DATAPREVISTAENTREGA");
        r->DataProgLaboratorio = l.data(u"DATAPROGLABORATORIO");
        r->DataSaidaLaboratorio = l.data(u"DATASAIDALABORATORIO");
        r->DataEntregaReceita = l.data(u"DATAENTREGARECEITA");
        r->PAtribuiCodStatusReceita(l.texto(u"CODSTATUSRECEITA").trimmed());
        r->DataReceita = l.data(u"DATARECEITA");
        r->CodCliente = l.texto(u"CODCLIENTE").trimmed();
        r->NomeClientePaciente = l.texto(u"NOMECLIENTEPACIENTE");
        r->NumReceita = l.inteiro(u"NUMRECEITA");
        r->CodMedico = l.texto(u"CODMEDICO").trimmed();
        r->NomeMedico = l.texto(u"NOMEMEDICO");
        r->DataPedido = l.data(u"DATAPEDIDO");
        r->NomeEmpresa = l.texto(u"NOMEEMPRESA");
        r->Tratamento = l.texto(u"TRATAMENTO");
        r->Cor = l.texto(u"COR");
        r->Observacao = l.texto(u"OBSERVACAO");
        r->AguardandoReceita = int(l.inteiro(u"AGUARDANDORECEITA"));
        r->TipoPedido = l.texto(u"TIPOPEDIDO").trimmed();
        r->CodEmpresa = l.texto(u"CODEMPRESA").trimmed();
        r->StatusReceita = l.texto(u"STATUSRECEITA");
        r->Cancelada = l.inteiro(u"CANCELADA") == 1;
        r->CodVendedor = l.texto(u"CODVENDEDORPEDIDO").trimmed();
        r->NomeVendedor = l.texto(u"NOMEVENDEDOR");
        lista.DataPrevistaEntrega = r->DataPrevistaEntrega;
        carregaLente(c, *r);
        lista.PAdiciona(r);
    }
}

// The header columns a search may filter on; any other name is refused, never written into SQL.
const QStringList &camposPesquisaveis()
{
    static const QStringList campos{QStringLiteral("CODIGO"),
                                    QStringLiteral("CODEMPRESA"),
                                    QStringLiteral("CODPEDIDO"),
                                    QStringLiteral("TIPOPEDIDO"),
                                    QStringLiteral("CODCLIENTE"),
                                    QStringLiteral("CODMEDICO"),
                                    QStringLiteral("CODSTATUSRECEITA"),
                                    QStringLiteral("NUMRECEITA"),
                                    QStringLiteral("DATARECEITA"),
                                    QStringLiteral("DATAPROGLABORATORIO"),
                                    QStringLiteral("DATASAIDALABORATORIO"),
                                    QStringLiteral("DATAENTREGARECEITA"),
                                    QStringLiteral("CANCELADA"),
                                    QStringLiteral("AGUARDANDORECEITA")};
    return campos;
}

void bindMedidas(db::Comando &cmd, const TItensReceita &it)
{
    for (const auto g : kGrupos) {
        const auto p = prefixoGrupo(g) + QLatin1Char('_');
        const auto &gr = it.grupo(g);
        cmd.bind(p + QLatin1String("CODPROD"), gr.codProd.trimmed());
        cmd.bind(p + QLatin1String("CODGRADE"), gr.codGrade.trimmed());
        cmd.bind(p + QLatin1String("LENTEEQUILIBRIO"), std::int64_t(gr.lenteEquilibrio));
        cmd.bind(p + QLatin1String("ESFERICO"), gr.esferico);
        cmd.bind(p + QLatin1String("CILINDRICO"), gr.cilindrico);
        cmd.bind(p + QLatin1String("EIXO"), gr.eixo);
        cmd.bind(p + QLatin1String("DP"), gr.dp);
        cmd.bind(p + QLatin1String("AP"), gr.ap);
        cmd.bind(p + QLatin1String("PRISMA"), gr.prisma);
        if (grupoTemAdicao(g))
            cmd.bind(p + QLatin1String("ADICAO"), gr.adicao);
    }
}

QStringList colunasLente()
{
    QStringList c;
    for (const auto g : kGrupos) {
        const auto p = prefixoGrupo(g) + QLatin1Char('_');
        for (const char *m : {"CODPROD", "CODGRADE", "LENTEEQUILIBRIO", "ESFERICO", "CILINDRICO", "EIXO",
                              "DP", "AP", "PRISMA"})
            c << p + QLatin1String(m);
        if (grupoTemAdicao(g))
            c << p + QStringLiteral("ADICAO");
    }
    return c;
}

void bindCabecalho(db::Comando &cmd, const TReceita &r)
{
    cmd.bind(u"DATAPROGLABORATORIO", dataOuNulo(r.DataProgLaboratorio));
    cmd.bind(u"DATASAIDALABORATORIO", dataOuNulo(r.DataSaidaLaboratorio));
    cmd.bind(u"DATAENTREGARECEITA", dataOuNulo(r.DataEntregaReceita));
    cmd.bind(u"DATARECEITA", dataOuNulo(r.DataReceita));
    cmd.bind(u"CODSTATUSRECEITA", r.CodStatusReceita);
    cmd.bind(u"CANCELADA", std::int64_t(r.Cancelada ? 1 : 0));
    cmd.bind(u"CODCLIENTE", r.CodCliente);
    cmd.bind(u"CODMEDICO", r.CodMedico.trimmed().isEmpty() ? db::Nulo : Valor{r.CodMedico.trimmed()});
    cmd.bind(u"TRATAMENTO", r.Tratamento);
    cmd.bind(u"COR", r.Cor);
    cmd.bind(u"OBSERVACAO", r.Observacao);
    cmd.bind(u"AGUARDANDORECEITA", std::int64_t(r.AguardandoReceita));
}

} // namespace

QString prefixoGrupo(Grupo g)
{
    switch (g) {
    case Grupo::LOD:
        return QStringLiteral("LOD");
    case Grupo::LOE:
        return QStringLiteral("LOE");
    case Grupo::POD:
        return QStringLiteral("POD");
    case Grupo::POE:
        return QStringLiteral("POE");
    }
    return {};
}

bool grupoTemAdicao(Grupo g)
{
    return g == Grupo::LOD || g == Grupo::LOE;
}

void GrupoLente::limpa()
{
    *this = GrupoLente{};
}

GrupoLente &TItensReceita::grupo(Grupo g)
{
    switch (g) {
    case Grupo::LOD:
        return LOD;
    case Grupo::LOE:
        return LOE;
    case Grupo::POD:
        return POD;
    case Grupo::POE:
        break;
    }
    return POE;
}

const GrupoLente &TItensReceita::grupo(Grupo g) const
{
    return const_cast<TItensReceita *>(this)->grupo(g);
}

bool TItensReceita::temProduto() const
{
    for (const auto g : kGrupos)
        if (grupo(g).temProduto())
            return true;
    return false;
}

QString TItensReceita::FProximoCodigo(db::Conexao &conexao, const QString &codEmpresa)
{
    return proximoDoMaximo(conexao, QStringLiteral("RECEITAOFTALMOLOGICA"), codEmpresa);
}

void TReceita::PAtribuiCodStatusReceita(const QString &codigo)
{
    CodStatusReceita = codigo;
    static const std::pair<const char *, const char *> textos[] = {{"01", "STAND BY"},
                                                                   {"02", "NO LABORATORIO"},
                                                                   {"03", "SERVICO PRONTO"},
                                                                   {"04", "ENTREGUE"},
                                                                   {"05", "CANCELADO"}};
    for (const auto &[c, t] : textos)
        if (codigo == QLatin1String(c))
            StatusReceita = QLatin1String(t);
}

QString TReceita::FProximoCodigo(db::Conexao &conexao, const QString &codEmpresa)
{
    return proximoDoMaximo(conexao, QStringLiteral("CAB_RECEITAOFTALMOLOGICA"), codEmpresa);
}

QString TReceita::FCodigoGravado(db::Conexao &conexao, const QString &tipoPedido, const QString &codPedido,
                                 const QString &codEmpresa, const QString &codigo)
{
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT CODIGO FROM CAB_RECEITAOFTALMOLOGICA WHERE CODPEDIDO = :PPED AND TIPOPEDIDO = :PTIPO "
            "AND CODEMPRESA = :PEMP AND CODIGO = :PCOD"),
        {{QStringLiteral("PPED"), codPedido},
         {QStringLiteral("PTIPO"), tipoPedido},
         {QStringLiteral("PEMP"), codEmpresa},
         {QStringLiteral("PCOD"), codigo}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODIGO").trimmed();
}

QString TReceita::FDescricaoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const auto padrao = QStringLiteral("GRADE PADRÃO");
    const auto prod = produtos::FLeProduto(conexao, codProd);
    const auto tipo = prod ? prod->grade : 0;
    if (tipo == 0 || codGrade == kGradePadrao)
        return padrao;
    const auto pg = produtos::FGradeCadastrada(conexao, codProd, codGrade);
    if (!pg)
        return {};
    const auto grade = pg->trimmed();
    if (tipo == 1 || tipo == 2) {
        const auto g =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PGRADE"),
                              {{QStringLiteral("PGRADE"), grade}});
        return g.vazio() ? QString() : g.primeira().texto(u"DESCRICAO").trimmed();
    }
    if (tipo == 3) {
        const auto s = conexao.consultar(
            QStringLiteral(
                "SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE (CODSUBGRADE = :PSUB1 AND "
                "TIPODIVISAO = 1) OR (CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2) ORDER BY TIPODIVISAO"),
            {{QStringLiteral("PSUB1"), grade.left(2)}, {QStringLiteral("PSUB2"), grade.mid(2, 2)}});
        QStringList partes;
        for (const auto &l : s)
            partes << l.texto(u"DESCSUBGRADE").trimmed();
        return partes.join(QLatin1Char(' '));
    }
    return {};
}

int TColReceitas::PAdiciona(ReceitaPtr receita)
{
    m_itens.push_back(std::move(receita));
    return int(m_itens.size()) - 1;
}

ReceitaPtr TColReceitas::FLocaliza(const QString &codigo, const QString &codEmpresa) const
{
    for (auto it = m_itens.rbegin(); it != m_itens.rend(); ++it)
        if ((*it)->Codigo == codigo && (*it)->CodEmpresa == codEmpresa)
            return *it;
    return {};
}

void TColReceitas::remove(const ReceitaPtr &receita)
{
    std::erase(m_itens, receita);
}

void TColReceitas::PCarregaReceitasPedido(db::Conexao &conexao, const QString &codPedido,
                                          const QString &tipoPedido, const QString &codEmpresa,
                                          const QString &codCliente)
{
    PEsvazia();
    auto sql = kCabecalho + QStringLiteral(" WHERE CAB.CODPEDIDO = :PPED AND CAB.TIPOPEDIDO = :PTIPO "
                                           "AND CAB.CODEMPRESA = :PEMP");
    if (!codCliente.isEmpty())
        sql += QStringLiteral(" AND CAB.CODCLIENTE = :PCLI");
    sql += QStringLiteral(" ORDER BY CAB.CODEMPRESA, CAB.CODPEDIDO, CAB.CODIGO");
    auto cmd = conexao.preparar(sql);
    cmd.bind(u"PPED", codPedido).bind(u"PTIPO", tipoPedido).bind(u"PEMP", codEmpresa);
    if (!codCliente.isEmpty())
        cmd.bind(u"PCLI", codCliente);
    carregaReceitas(conexao, cmd.executar(), *this);
}

const shell::PesquisaCampo &pesquisaMedicos()
{
    static const shell::PesquisaCampo p{QStringLiteral("MEDICO"), QStringLiteral("CODIGO"),
                                        QStringLiteral("NOME")};
    return p;
}

void TColReceitas::PLocalizaReceitas(db::Conexao &conexao, const QStringList &campos,
                                     const QStringList &valores)
{
    auto sql = kCabecalho + QStringLiteral(" WHERE 1 = 1");
    std::vector<std::pair<QString, Valor>> binds;
    for (int i = 0; i < campos.size(); ++i) {
        const auto campo = campos[i].trimmed().toUpper();
        if (!camposPesquisaveis().contains(campo))
            throw shell::ErroNegocio(QStringLiteral("Campo de pesquisa inválido: %1").arg(campos[i]));
        const auto valor = i < valores.size() ? valores[i] : QString();
        if (valor.trimmed().isEmpty() || valor == QLatin1String("/  /"))
            continue;
        const auto param = QStringLiteral("P%1").arg(i);
        sql += QStringLiteral(" AND CAB.%1 = :%2").arg(campo, param);
        if (campo.contains(QLatin1String("DATA"))) {
            const auto d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw shell::ErroNegocio(QStringLiteral("Data inválida: %1").arg(valor));
            binds.emplace_back(param, d);
        } else {
            binds.emplace_back(param, valor.trimmed());
        }
    }
    sql += QStringLiteral(" ORDER BY CAB.CODEMPRESA, CAB.CODPEDIDO, CAB.CODIGO");
    auto cmd = conexao.preparar(sql);
    for (const auto &[n, v] : binds)
        cmd.bind(n, v);
    carregaReceitas(conexao, cmd.executar(), *this);
}

void TColReceitas::PExcluiReceitas(db::Conexao &conexao) const
{
    if (m_itens.empty())
        return;
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiReceitas"));
    for (const auto &r : m_itens) {
        const db::ListaParametros p{{QStringLiteral("PCOD"), r->Codigo},
                                    {QStringLiteral("PEMP"), r->CodEmpresa}};
        conexao.executar(
            QStringLiteral(
                "DELETE FROM RECEITAOFTALMOLOGICA WHERE CODCABRECEITAOFT = :PCOD AND CODEMPRESA = :PEMP"),
            p);
        conexao.executar(
            QStringLiteral(
                "DELETE FROM CAB_RECEITAOFTALMOLOGICA WHERE CODIGO = :PCOD AND CODEMPRESA = :PEMP"),
            p);
    }
}

void PGravaReceitas(db::Conexao &conexao, const TColReceitas &lista, const QString &codPedido,
                    const QString &codEmpresa, const QString &tipoPedido)
{
    if (lista.vazia())
        return;
    shell::exigeTransacao(conexao, QStringLiteral("PGravaReceitas"));
    static const auto colsLente = colunasLente();
    for (const auto &r : lista.itens()) {
        bool ok = false;
        const auto numero = r->Codigo.trimmed().toLongLong(&ok);
        // A stored prescription of this very order is updated; anything else is a new one of this order.
        const auto gravado = ok && numero > 0 ? TReceita::FCodigoGravado(conexao, tipoPedido, codPedido,
                                                                         codEmpresa, r->Codigo.trimmed())
                                              : QString();
        if (!gravado.isEmpty()) {
            auto cab = conexao.preparar(QStringLiteral(
                "UPDATE CAB_RECEITAOFTALMOLOGICA SET CODPEDIDO = :CODPEDIDO, TIPOPEDIDO = :TIPOPEDIDO, "
                "DATAPROGLABORATORIO = :DATAPROGLABORATORIO, DATASAIDALABORATORIO = :DATASAIDALABORATORIO, "
                "CODSTATUSRECEITA = :CODSTATUSRECEITA, DATAENTREGARECEITA = :DATAENTREGARECEITA, "
                "DATARECEITA = :DATARECEITA, CODCLIENTE = :CODCLIENTE, CODMEDICO = :CODMEDICO, "
                "TRATAMENTO = :TRATAMENTO, COR = :COR, OBSERVACAO = :OBSERVACAO, CANCELADA = :CANCELADA, "
                "AGUARDANDORECEITA = :AGUARDANDORECEITA WHERE CODIGO = :CODIGO AND CODEMPRESA = "
                ":CODEMPRESA"));
            bindCabecalho(cab, *r);
            cab.bind(u"CODIGO", gravado)
                .bind(u"CODPEDIDO", codPedido)
                .bind(u"TIPOPEDIDO", tipoPedido)
                .bind(u"CODEMPRESA", codEmpresa);
            cab.executar();
            QStringList sets;
            for (const auto &c : colsLente)
                sets << c + QStringLiteral(" = :") + c;
            auto lente =
                conexao.preparar(QStringLiteral("UPDATE RECEITAOFTALMOLOGICA SET %1 WHERE "
                                                "CODCABRECEITAOFT = :CODCAB AND CODEMPRESA = :CODEMPRESA")
                                     .arg(sets.join(QStringLiteral(", "))));
            bindMedidas(lente, r->Itens);
            lente.bind(u"CODCAB", gravado).bind(u"CODEMPRESA", codEmpresa);
            lente.executar();
            continue;
        }
        const auto novoCab = TReceita::FProximoCodigo(conexao, codEmpresa);
        auto cab = conexao.preparar(QStringLiteral(
            "INSERT INTO CAB_RECEITAOFTALMOLOGICA (CODIGO, CODPEDIDO, DATAPROGLABORATORIO, "
            "DATASAIDALABORATORIO, "
            "DATAENTREGARECEITA, CODSTATUSRECEITA, DATARECEITA, CODCLIENTE, CODMEDICO, TRATAMENTO, COR, "
            "OBSERVACAO, "
            "TIPOPEDIDO, CODEMPRESA, CANCELADA, AGUARDANDORECEITA, NUMRECEITA) VALUES (:CODIGO, :CODPEDIDO, "
            ":DATAPROGLABORATORIO, :DATASAIDALABORATORIO, :DATAENTREGARECEITA, :CODSTATUSRECEITA, "
            ":DATARECEITA, "
            ":CODCLIENTE, :CODMEDICO, :TRATAMENTO, :COR, :OBSERVACAO, :TIPOPEDIDO, :CODEMPRESA, :CANCELADA, "
            ":AGUARDANDORECEITA, :NUMRECEITA)"));
        bindCabecalho(cab, *r);
        cab.bind(u"CODIGO", novoCab)
            .bind(u"CODPEDIDO", codPedido)
            .bind(u"TIPOPEDIDO", tipoPedido)
            .bind(u"CODEMPRESA", codEmpresa)
            .bind(u"NUMRECEITA", std::int64_t(r->NumReceita));
        cab.executar();
        const auto novaLente = TItensReceita::FProximoCodigo(conexao, codEmpresa);
        QStringList params;
        for (const auto &c : colsLente)
            params << QStringLiteral(":") + c;
        auto lente = conexao.preparar(
            QStringLiteral(
                "INSERT INTO RECEITAOFTALMOLOGICA (CODIGO, CODCABRECEITAOFT, CODEMPRESA, %1) VALUES "
                "(:CODIGO, :CODCAB, :CODEMPRESA, %2)")
                .arg(colsLente.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        bindMedidas(lente, r->Itens);
        lente.bind(u"CODIGO", novaLente).bind(u"CODCAB", novoCab).bind(u"CODEMPRESA", codEmpresa);
        lente.executar();
    }
}

QString nomeGeradorReceita(const QString &codEmpresa)
{
    static const QRegularExpression doisDigitos(QStringLiteral("^[0-9]{2}$"));
    if (!doisDigitos.match(codEmpresa).hasMatch())
        throw shell::ErroNegocio(shell::kMsgCodigoFilialInvalido.arg(codEmpresa));
    return QStringLiteral("GEN_RECEITA") + codEmpresa;
}

void PGaranteGeradorReceita(db::Conexao &conexao, const QString &codEmpresa)
{
    const auto nome = nomeGeradorReceita(codEmpresa);
    if (db::existeSequencia(conexao, nome))
        return;
    if (conexao.emTransacao())
        throw shell::ErroNegocio(
            QStringLiteral("A filial %1 não tem o gerador de números de receita; atualize o banco de dados.")
                .arg(codEmpresa));
    db::garanteSequencia(conexao, nome);
}

qint64 FProximoNumeroReceita(db::Conexao &conexao, const QString &codEmpresa)
{
    PGaranteGeradorReceita(conexao, codEmpresa);
    return conexao.gerador(nomeGeradorReceita(codEmpresa), 1);
}

bool FReceitaObrigatoria(db::Conexao &conexao, const QString &codProd)
{
    return produtos::FFamiliaExigeReceitas(conexao, codProd);
}

int FContaGruposProduto(const TColReceitas &lista, const QString &codProd, const QString &codGrade,
                        bool soCanceladas)
{
    int n = 0;
    for (const auto &r : lista.itens())
        if (!soCanceladas || r->Cancelada)
            for (const auto g : kGrupos) {
                const auto &gr = r->Itens.grupo(g);
                if (gr.codProd == codProd && gr.codGrade == codGrade)
                    ++n;
            }
    return n;
}

int FContaReceitasProduto(const TColReceitas &lista, const QString &codProd, const QString &codGrade)
{
    if (codProd.trimmed().isEmpty())
        return 0;
    return FContaGruposProduto(lista, codProd, codGrade);
}

void PRemoveProdutoReceitas(TColReceitas &lista, const QString &codProd, const QString &codGrade,
                            TColReceitas &remocao)
{
    const auto itens = lista.itens();
    for (auto it = itens.rbegin(); it != itens.rend(); ++it) {
        const auto &r = *it;
        for (const auto g : kGrupos) {
            auto &gr = r->Itens.grupo(g);
            if (gr.codProd == codProd && gr.codGrade == codGrade)
                gr.limpa();
        }
        if (!r->Itens.temProduto()) {
            // Header codes identify a prescription (the lens code normally equals it).
            if (!remocao.FLocaliza(r->Codigo, r->CodEmpresa))
                remocao.PAdiciona(r);
            lista.remove(r);
        }
    }
}

QString textoProdutoLente(const QString &codProd, const QString &descricao, const QString &codGrade,
                          const QString &descricaoGrade)
{
    if (codProd.trimmed().isEmpty())
        return {};
    const auto grade = codGrade.trimmed().isEmpty() ? kGradePadrao : codGrade.trimmed();
    return codProd.trimmed() + QStringLiteral(" - ") + descricao.trimmed() + QStringLiteral(" -- ") + grade +
           QStringLiteral(" | ") + (grade == kGradePadrao ? QStringLiteral("GRADE PADRÃO") : descricaoGrade);
}

QString codProdDoTexto(const QString &texto)
{
    return texto.left(6).trimmed();
}

QString codGradeDoTexto(const QString &texto)
{
    // The first 9 characters ("code - ") are skipped: a description may not hide the marker.
    const auto resto = texto.mid(9);
    const auto i = resto.indexOf(QLatin1String("-- "));
    return i < 0 ? QString() : resto.mid(i + 3, 4).trimmed();
}

} // namespace receitas
