#include "clients/Cep.h"
#include "registers/AcessoCadastros.h"

namespace clientes {

namespace {

const char *colunaDaOrdem(OrdemCep ordem)
{
    switch (ordem) {
    case OrdemCep::Bairro:
        return "BAIRRO1";
    case OrdemCep::Cidade:
        return "CIDADE";
    case OrdemCep::Estado:
        return "UF";
    case OrdemCep::Cep:
        return "CEP";
    case OrdemCep::Rua:
        break;
    }
    return "RUA";
}

} // namespace

QString FMensagemCepNaoEncontrado(db::Conexao &conexao)
{
    if (conexao.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM CEP")).vazio())
        return QStringLiteral("Nenhum CEP encontrado: a tabela de CEPs desta base está vazia. Ela é "
                              "carregada a partir dos arquivos dos Correios.");
    return QStringLiteral("Nenhum CEP encontrado.");
}

std::vector<LinhaCep> FPesquisaCep(db::Conexao &conexao, const CriteriosCep &criterios)
{
    struct Criterio
    {
        const char *coluna;
        QString texto;
        int largura;
    };
    const Criterio todos[] = {
        {"RUA", criterios.rua, CriteriosCep::LarguraRua},
        {"BAIRRO1", criterios.bairro, CriteriosCep::LarguraBairro},
        {"CIDADE", criterios.cidade, CriteriosCep::LarguraCidade},
        {"UF", criterios.estado, CriteriosCep::LarguraEstado},
        {"CEP", criterios.cep, CriteriosCep::LarguraCep},
    };
    // A prefix test of the text as typed (untrimmed); STARTING WITH takes it literally, so a
    // quote or a percent sign is just a character to match.
    QString sql = QStringLiteral("SELECT RUA, CIDADE, BAIRRO1, CEP, UF FROM CEP");
    std::vector<std::pair<QString, QString>> valores;
    for (const Criterio &c : todos) {
        if (c.texto.trimmed().isEmpty())
            continue;
        const QString parametro = QStringLiteral("P%1").arg(QLatin1String(c.coluna));
        sql += valores.empty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        sql += QStringLiteral("%1 STARTING WITH :%2").arg(QLatin1String(c.coluna), parametro);
        valores.emplace_back(parametro, c.texto.left(c.largura).toUpper());
    }
    // The code breaks ties, so that equal streets or states keep one order.
    sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(colunaDaOrdem(criterios.ordem)));
    if (criterios.ordem != OrdemCep::Cep)
        sql += QStringLiteral(", CEP");
    db::Comando comando = conexao.preparar(sql);
    for (const auto &[nome, valor] : valores)
        comando.bind(nome, valor);
    const db::Resultado r = comando.executar();
    std::vector<LinhaCep> linhas;
    linhas.reserve(std::size_t(r.quantidade()));
    for (const db::Linha &l : r)
        linhas.push_back(
            {l.texto(u"RUA"), l.texto(u"BAIRRO1"), l.texto(u"CIDADE"), l.texto(u"UF"), l.texto(u"CEP")});
    return linhas;
}

QString PBuscaCodCidade(db::Conexao &conexao, const LinhaCep &linha)
{
    const QString cidade = linha.cidade.toUpper();
    // CIDADES holds shorter names than CEP: a longer one cannot be there.
    if (cidade.isEmpty() || cidade.size() > 30)
        return {};
    return cadastros::FCodigoCidade(conexao, cidade, linha.uf.toUpper().left(2));
}

REndereco FEnderecoDaLinha(db::Conexao &conexao, const LinhaCep &linha)
{
    REndereco e;
    e.Rua = linha.rua.toUpper();
    e.Bairro = linha.bairro.toUpper();
    e.UF = linha.uf.toUpper();
    e.Cep = linha.cep.toUpper();
    e.CodCidade = PBuscaCodCidade(conexao, linha);
    return e;
}

std::optional<REndereco> FBuscaCep(db::Conexao &conexao, const QString &cep)
{
    const QString codigo = cep.trimmed().left(CriteriosCep::LarguraCep);
    if (codigo.isEmpty())
        return std::nullopt;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 2 RUA, TIPOLOC, BAIRRO1, CIDADE, UF, CEP FROM CEP WHERE CEP = :PCEP"),
        {{QStringLiteral("PCEP"), codigo}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const QString tipo = l.texto(u"TIPOLOC").trimmed();
    REndereco e;
    e.Rua = tipo.isEmpty() ? l.texto(u"RUA") : tipo + QStringLiteral(". ") + l.texto(u"RUA");
    e.Bairro = l.texto(u"BAIRRO1");
    e.Cep = codigo;
    // A second row of the code gives the state and the city.
    const db::Linha &cidade = r.quantidade() > 1 ? r[1] : l;
    e.UF = cidade.texto(u"UF");
    e.CodCidade = PBuscaCodCidade(conexao, {{}, {}, cidade.texto(u"CIDADE"), cidade.texto(u"UF"), {}});
    return e;
}

} // namespace clientes
