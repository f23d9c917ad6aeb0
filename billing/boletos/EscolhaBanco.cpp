#include "billing/boletos/EscolhaBanco.h"

#include "shell/db/Conexao.h"

namespace boletos {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The agency and account texts as the lists show them; a missing digit leaves "agency-".
const char *kAgencia = "AGENCIA || '-' || COALESCE(DIGAGEN, '')";
const char *kConta = "CONTA || '-' || COALESCE(DIGCONTA, '')";

ParametroBanco daLinha(const db::Linha &l)
{
    ParametroBanco p;
    p.CodBanco = l.texto(u"CODBANCO").trimmed();
    p.Agencia = l.texto(u"AGENCIA").trimmed();
    p.DigAgen = l.texto(u"DIGAGEN").trimmed();
    p.Conta = l.texto(u"CONTA").trimmed();
    p.DigConta = l.texto(u"DIGCONTA").trimmed();
    p.VariacaoCarteira = l.texto(u"VARIACAOCARTEIRA").trimmed();
    p.NoConvenio = l.texto(u"NOCONVENIO").trimmed();
    p.Modelo = int(l.inteiro(u"MODELO"));
    return p;
}

QStringList coluna(const db::Resultado &r)
{
    QStringList v;
    for (const db::Linha &l : r)
        v << l.texto(u"C").trimmed();
    return v;
}

using Parametros = std::vector<std::pair<QString, db::Valor>>;

db::Resultado consulta(db::Conexao &conexao, const QString &sql, const Parametros &par)
{
    auto comando = conexao.preparar(sql);
    for (const auto &[nome, valor] : par)
        comando.bind(nome, valor);
    return comando.executar();
}

} // namespace

TDadosBanco FPadraoBancoDoTexto(const QString &valor)
{
    TDadosBanco d;
    d.CodBanco = valor.left(3).trimmed();
    d.Carteira = valor.mid(3, 3).trimmed();
    if (d.CodBanco == QLatin1String("0"))
        d.CodBanco.clear();
    else if (!d.CodBanco.isEmpty())
        d.CodBanco.prepend(QLatin1Char('0'));
    return d;
}

TDadosBanco FPadraoBanco(db::Conexao &conexao)
{
    try {
        const db::Resultado r = conexao.consultar(S("Select BANCOCARTBOLETANF From ParaFat"));
        return r.vazio() ? TDadosBanco{} : FPadraoBancoDoTexto(r.primeira().texto(u"BANCOCARTBOLETANF"));
    } catch (const std::exception &) {
        return {};
    }
}

std::optional<ParametroBanco> FAbreParamRem(db::Conexao &conexao, const QString &codEmpresa,
                                            const TDadosBanco &dados)
{
    QString sql =
        S("SELECT CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, VARIACAOCARTEIRA, NOCONVENIO, MODELO "
          "FROM PARAMREM WHERE CODEMPRESA = :E");
    Parametros par = {{S("E"), codEmpresa}};
    if (!dados.CodBanco.trimmed().isEmpty()) {
        sql += S(" AND CODBANCO = :B");
        par.push_back({S("B"), dados.CodBanco.trimmed()});
    }
    if (!dados.Agencia.trimmed().isEmpty()) {
        sql += S(" AND ") + S(kAgencia) + S(" = :A");
        par.push_back({S("A"), dados.Agencia.trimmed()});
    }
    if (!dados.Conta.trimmed().isEmpty()) {
        sql += S(" AND ") + S(kConta) + S(" = :C");
        par.push_back({S("C"), dados.Conta.trimmed()});
    }
    const db::Resultado r = consulta(conexao, sql, par);
    if (r.vazio())
        return std::nullopt;
    return daLinha(r.primeira());
}

std::optional<ParametroBanco> FAbreCadBolC(db::Conexao &conexao, const QString &codBanco)
{
    QString sql =
        S("SELECT CODBANCO, AGENCIA, DIGITOAGENCIA AS DIGAGEN, CONTA, DIGITOCONTA AS DIGCONTA, "
          "CAST('' AS VARCHAR(5)) AS VARIACAOCARTEIRA, CAST('' AS VARCHAR(16)) AS NOCONVENIO, 0 AS MODELO "
          "FROM CADBOLC");
    Parametros par;
    if (!codBanco.trimmed().isEmpty()) {
        sql += S(" WHERE CODBANCO = :B");
        par.push_back({S("B"), codBanco.trimmed()});
    }
    const db::Resultado r = consulta(conexao, sql, par);
    if (r.vazio())
        return std::nullopt;
    return daLinha(r.primeira());
}

QStringList FBancosBoleta(db::Conexao &conexao, const QString &codEmpresa, int modo)
{
    if (modo == 1)
        return coluna(conexao.consultar(S("SELECT CODBANCO AS C FROM CADBOLC ORDER BY CODBANCO")));
    return coluna(
        conexao.consultar(S("SELECT CODBANCO AS C FROM PARAMREM WHERE CODEMPRESA = :E GROUP BY CODBANCO"),
                          {{S("E"), codEmpresa}}));
}

QStringList FAgenciasBanco(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco)
{
    return coluna(conexao.consultar(S("SELECT DISTINCT ") + S(kAgencia) +
                                        S(" AS C FROM PARAMREM WHERE CODEMPRESA = :E AND CODBANCO = :B"),
                                    {{S("E"), codEmpresa}, {S("B"), codBanco.trimmed()}}));
}

QStringList FContasAgencia(db::Conexao &conexao, const QString &codEmpresa, const QString &codBanco,
                           const QString &agencia)
{
    return coluna(conexao.consultar(
        S("SELECT DISTINCT ") + S(kConta) +
            S(" AS C FROM PARAMREM WHERE CODEMPRESA = :E AND CODBANCO = :B AND ") + S(kAgencia) + S(" = :A"),
        {{S("E"), codEmpresa}, {S("B"), codBanco.trimmed()}, {S("A"), agencia.trimmed()}}));
}

QString FMsgSemParametrosBanco(int modo, const QString &codBanco)
{
    const QString cadastro = modo == 1 ? S("  (Cadastros - Bancos/Agências/Contas - Boletas). ")
                                       : S("  (Movimentos - Cobrança Eletrônica - Parâmetros de Cobrança). ");
    const QString resto = S("- Utilize a opção do módulo Contas a Receber para cadastrar os parâmetros: ") +
                          S("\r") + cadastro + S("\r") +
                          S("- Verificar se o banco definido no cadastro de parâmetros está correto. ") +
                          S("\r") + S("- A boleta não será impressa.");
    if (codBanco.trimmed().isEmpty())
        return resto;
    return S(modo == 1 ? "- Parâmetros de Cobrança Bancária não definidos para o banco: "
                       : "- Parâmetros de cobrança bancária não definidos para o banco: ") +
           codBanco.trimmed() + S(".") + S("\r") + resto;
}

shell::Recusa FValidaCarteira(db::Conexao &conexao, const QString &carteira)
{
    const QString c = carteira.trimmed();
    if (c.isEmpty())
        return shell::Recusa::de(kMsgCarteiraEmBranco, S("edCarteira"));
    const db::Resultado r = conexao.consultar(
        S("SELECT COUNT(CODCART) AS CARTEIRA FROM CARTEIR WHERE CODCART = :C"), {{S("C"), c}});
    if (r.primeira().inteiro(u"CARTEIRA") == 0) {
        shell::Recusa recusa = shell::Recusa::de(kMsgCarteiraNaoCadastrada, S("edCarteira"));
        recusa.limpaCampo = true;
        return recusa;
    }
    return {};
}

bool FAceitaTeclaCarteira(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace boletos
