#include "clients/SelecaoClientes.h"
#include "clients/MensagensClientes.h"
#include "shell/nucleo/MensagensComuns.h"

namespace clientes {

namespace {

class Montagem
{
public:
    ConsultaSelecao c;

    void condicao(const QString &texto) { c.deOnde += u'\n' + texto; }
    QString parametro(const QString &nome, const db::Valor &valor)
    {
        c.parametros.emplace_back(nome, valor);
        return u':' + nome;
    }
    // A condition with one bound value, only when the value is typed.
    void seTipado(const QString &valor, const QString &coluna, const QString &nome)
    {
        const QString v = valor.trimmed();
        if (!v.isEmpty())
            condicao(QStringLiteral("AND (%1 = %2)").arg(coluna, parametro(nome, v)));
    }
};

QString colunaFaixa(OrdemSelecao o)
{
    switch (o) {
    case OrdemSelecao::Numerica:
        return QStringLiteral("CLIENTE.CODCLIENTE");
    case OrdemSelecao::Alfabetica:
        return QStringLiteral("CLIENTE.NOME");
    case OrdemSelecao::Endereco:
        return QStringLiteral("CLIENTE.ENDERECO");
    case OrdemSelecao::NomeFantasia:
        return QStringLiteral("CLIENTE.NOMEFANTASIA");
    case OrdemSelecao::Cidades:
        return QStringLiteral("CIDADES.CIDADE");
    }
    return {};
}

// The column's width: a longer bound would be refused by the server as a truncation.
int larguraFaixa(OrdemSelecao o)
{
    switch (o) {
    case OrdemSelecao::NomeFantasia:
        return 50;
    case OrdemSelecao::Cidades:
        return 30;
    default:
        return 60;
    }
}

} // namespace

QStringList FCodigosStatus(const QString &statusSelecionados)
{
    QStringList codigos;
    for (QString s : statusSelecionados.split(u',', Qt::SkipEmptyParts)) {
        s = s.trimmed();
        if (s.startsWith(u'\'') && s.endsWith(u'\'') && s.size() >= 2)
            s = s.mid(1, s.size() - 2);
        if (!s.isEmpty())
            codigos << s;
    }
    return codigos;
}

int FMesDiaAniversario(const QString &diaMes)
{
    QString t = diaMes;
    t.remove(u'/');
    if (t.trimmed().isEmpty())
        return 0;
    const QStringList partes = diaMes.split(u'/');
    if (partes.size() != 2)
        return -1;
    bool okDia = false, okMes = false;
    const int dia = partes[0].trimmed().toInt(&okDia);
    const int mes = partes[1].trimmed().toInt(&okMes);
    if (!okDia || !okMes || !QDate(2008, mes, dia).isValid())
        return -1;
    return mes * 100 + dia;
}

QString FValidaAniversario(const QString &inicio, const QString &fim)
{
    const int i = FMesDiaAniversario(inicio);
    if (i < 0)
        return shell::kMsgDataInvalida;
    const int f = FMesDiaAniversario(fim);
    if (f < 0)
        return QStringLiteral("Data final inválida.");
    if (i > 0 && f > 0 && f < i)
        return clientes::kMsgDataFinalMenorQueInicial;
    return {};
}

ConsultaSelecao PMontaSelecao(const CriteriosSelecao &k)
{
    Montagem m;
    ConsultaSelecao &c = m.c;
    c.colunas = QStringLiteral(
        "SELECT CLIENTE.*, EXTRACT(DAY FROM CLIENTE.DT_NASCIMENTO) AS DIA, "
        "EXTRACT(MONTH FROM CLIENTE.DT_NASCIMENTO) AS MES, CIDADES.CIDADE, CADSEGM.DESCRICAO AS DESCRICAO, "
        "CLASCLI.DESCRICAO AS DCLASCLI, OPERADORASCEL.NOME AS DOPERADORASCEL");
    c.deOnde = QStringLiteral("FROM CLIENTE\n"
                              "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\n"
                              "LEFT JOIN CLASCLI ON CLASCLI.CODCLASCLI = CLIENTE.CODCLASCLI\n"
                              "LEFT JOIN CADSEGM ON CADSEGM.CODSEGMENTO = CLIENTE.CODSEGMENTO\n"
                              "LEFT JOIN OPERADORASCEL ON OPERADORASCEL.CODOPCEL = CLIENTE.CODOPCEL\n"
                              "WHERE 1 = 1");

    // Month and day together, as one number: 25/03 lies inside 05/03..20/04.
    const int aniIni = FMesDiaAniversario(k.aniversarioIni);
    const int aniFim = FMesDiaAniversario(k.aniversarioFim);
    if (aniIni > 0 && aniFim > 0)
        m.condicao(QStringLiteral("AND (EXTRACT(MONTH FROM CLIENTE.DT_NASCIMENTO) * 100 + "
                                  "EXTRACT(DAY FROM CLIENTE.DT_NASCIMENTO) BETWEEN %1 AND %2)")
                       .arg(m.parametro(QStringLiteral("PANIVERSARIOINI"), std::int64_t(aniIni)),
                            m.parametro(QStringLiteral("PANIVERSARIOFIM"), std::int64_t(aniFim))));

    const QString coluna = colunaFaixa(k.ordem);
    if (k.ordem == OrdemSelecao::Numerica) {
        c.inicial = k.inicial.trimmed().isEmpty() ? QStringLiteral("00000000") : k.inicial.trimmed();
        c.final = k.final.trimmed().isEmpty() ? QStringLiteral("99999999") : k.final.trimmed();
        m.condicao(QStringLiteral("AND (%1 BETWEEN %2 AND %3)")
                       .arg(coluna, m.parametro(QStringLiteral("PCODCLIENTEINIC"), c.inicial),
                            m.parametro(QStringLiteral("PCODCLIENTEFIM"), c.final)));
    } else if (!k.inicial.isEmpty() && !k.final.isEmpty()) {
        // Typed in either order; the upper bound takes in every value that begins with it.
        const int largura = larguraFaixa(k.ordem);
        const bool invertida = k.final < k.inicial;
        c.inicial = (invertida ? k.final : k.inicial).left(largura);
        c.final = (invertida ? k.inicial : k.final).left(largura - 3) + QString(3, QChar(255));
        m.condicao(QStringLiteral("AND (%1 BETWEEN %2 AND %3)")
                       .arg(coluna, m.parametro(QStringLiteral("PCODCLIENTEINIC"), c.inicial),
                            m.parametro(QStringLiteral("PCODCLIENTEFIM"), c.final)));
    }

    const QStringList grupos = [&] {
        QStringList g;
        for (const QString &s : k.grupos)
            if (!s.trimmed().isEmpty())
                g << s.trimmed();
        return g;
    }();
    if (!grupos.isEmpty()) {
        QStringList testes;
        for (int i = 0; i < grupos.size(); ++i)
            testes << QStringLiteral("CLIENTE.GRUPOSPRODUTO CONTAINING %1")
                          .arg(m.parametro(QStringLiteral("PGRUPO%1").arg(i), grupos[i]));
        m.condicao(QStringLiteral("AND (") + testes.join(k.todosGrupos ? u" AND " : u" OR ") + u')');
    }

    const QStringList status = FCodigosStatus(k.statusSelecionados);
    if (!status.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < status.size(); ++i)
            marcas << m.parametro(QStringLiteral("PSTATUS%1").arg(i), status[i]);
        m.condicao(QStringLiteral("AND (CLIENTE.CODCLASCLI IN (") + marcas.join(u',') + QStringLiteral("))"));
    }

    m.seTipado(k.tipoPessoa, QStringLiteral("CLIENTE.PESSOA_FJ"), QStringLiteral("PTIPOPESSOA"));
    if (!k.praca.trimmed().isEmpty()) {
        m.condicao(QStringLiteral("AND (CLIENTE.CODCIDADE IN (SELECT PT.CODCIDADE FROM PRACTRA PT "
                                  "WHERE PT.CODPRACA = %1))")
                       .arg(m.parametro(QStringLiteral("CODPRACA"), k.praca.trimmed())));
    } else {
        m.seTipado(k.estado, QStringLiteral("CLIENTE.ESTADO"), QStringLiteral("PESTADO"));
        m.seTipado(k.cidade, QStringLiteral("CLIENTE.CODCIDADE"), QStringLiteral("PCODCIDADE"));
    }
    m.seTipado(k.status, QStringLiteral("CLIENTE.CODCLASCLI"), QStringLiteral("PCODCLASCLI"));
    m.seTipado(k.segmento, QStringLiteral("CLIENTE.CODSEGMENTO"), QStringLiteral("PCODSEGMENTO"));
    m.seTipado(k.vendedor, QStringLiteral("CLIENTE.CODVENDEND1"), QStringLiteral("PCODVENDEDOR"));
    m.seTipado(k.bairro.toUpper(), QStringLiteral("CLIENTE.BAIRRO"), QStringLiteral("PBAIRRO"));
    m.seTipado(k.transportadora, QStringLiteral("CLIENTE.CODTRANSPT"), QStringLiteral("PCODTRANSPT"));
    if (k.contratoResponsavel)
        m.seTipado(k.responsavel, QStringLiteral("CLIENTE.CODRESPONSAVEL"),
                   QStringLiteral("PCODRESPONSAVEL"));
    if (!k.empresa.trimmed().isEmpty())
        m.condicao(QStringLiteral("AND (CLIENTE.CODCLIENTE STARTING WITH %1)")
                       .arg(m.parametro(QStringLiteral("PCODEMPRESA"), k.empresa.trimmed())));
    m.seTipado(k.rota, QStringLiteral("CLIENTE.CODROTA"), QStringLiteral("PCODROTA"));

    if (k.periodo)
        m.condicao(
            QStringLiteral("AND EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODCLIENTE = CLIENTE.CODCLIENTE "
                           "AND D.SITUACAO IN ('1', '3', '5') AND D.DT_VENCIMENTO BETWEEN %1 AND %2)")
                .arg(m.parametro(QStringLiteral("PPERIODOINI"), k.periodoIni),
                     m.parametro(QStringLiteral("PPERIODOFIM"), k.periodoFim)));

    switch (k.bloqueados) {
    case Escolha3::Sim:
        m.condicao(QStringLiteral("AND (CLIENTE.CLIBLOQUEADO = 'S')"));
        break;
    case Escolha3::Nao:
        m.condicao(QStringLiteral("AND ((CLIENTE.CLIBLOQUEADO IS NULL) OR (CLIENTE.CLIBLOQUEADO <> 'S'))"));
        break;
    case Escolha3::Ambos:
        break;
    }
    switch (k.ativos) {
    case Escolha3::Sim:
        m.condicao(QStringLiteral("AND ((CLIENTE.ATIVO IS NULL) OR (CLIENTE.ATIVO = 'S'))"));
        break;
    case Escolha3::Nao:
        m.condicao(QStringLiteral("AND (CLIENTE.ATIVO <> 'S')"));
        break;
    case Escolha3::Ambos:
        break;
    }
    if (k.contratoResponsavel) {
        if (k.contrato == Escolha3::Sim)
            m.condicao(QStringLiteral("AND (CLIENTE.TIPOCONTRATO IN (1, 2))"));
        else if (k.contrato == Escolha3::Nao)
            m.condicao(QStringLiteral("AND ((CLIENTE.TIPOCONTRATO = 0) OR (CLIENTE.TIPOCONTRATO IS NULL))"));
    }

    if (!k.formaPgto.trimmed().isEmpty())
        m.condicao(QStringLiteral("AND (CLIENTE.FORMAPGTOLIBERADO CONTAINING %1)")
                       .arg(m.parametro(QStringLiteral("PFORMAPGTO"), k.formaPgto.trimmed())));
    if (!k.prazoPgto.trimmed().isEmpty())
        m.condicao(QStringLiteral("AND (CLIENTE.PRAZOPGTOLIBERADO CONTAINING %1)")
                       .arg(m.parametro(QStringLiteral("PPRAZOPGTO"), k.prazoPgto.trimmed())));

    switch (k.ordemImpressao) {
    case OrdemImpressao::Aniversario:
        c.ordenacao = QStringLiteral("ORDER BY MES, DIA, CLIENTE.CODCLIENTE");
        break;
    case OrdemImpressao::Cep:
        c.ordenacao = QStringLiteral("ORDER BY CLIENTE.CEP, CLIENTE.CODCLIENTE");
        break;
    case OrdemImpressao::CampoSelecionado:
        c.ordenacao =
            QStringLiteral("ORDER BY ") + coluna +
            (k.ordem == OrdemSelecao::Numerica ? QString() : QStringLiteral(", CLIENTE.CODCLIENTE"));
        break;
    }
    return c;
}

db::Resultado FExecutaSelecao(db::Conexao &conexao, const QString &sql,
                              const std::vector<std::pair<QString, db::Valor>> &parametros)
{
    db::Comando comando = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        comando.bind(nome, valor);
    return comando.executar();
}

db::Resultado FAbreSelecao(db::Conexao &conexao, const ConsultaSelecao &consulta)
{
    return FExecutaSelecao(conexao, consulta.sql(), consulta.parametros);
}

} // namespace clientes
