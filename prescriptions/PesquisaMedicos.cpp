#include "PesquisaMedicos.h"

#include "shell/cadastro/PesquisaNome.h"

namespace receitas {

namespace {
constexpr int kLarguraNome = 60; // MEDICO.NOME
constexpr int kLimite = 500;
} // namespace

std::vector<MedicoPesquisado> FPesquisaMedicos(db::Conexao &conexao, const QString &texto)
{
    // The bound pattern (the text, its escaped wildcards and the closing '%') must fit the name column.
    QString t = texto.trimmed();
    const auto tamanho = [](const QString &s) {
        return s.size() + s.count(QLatin1Char('%')) + s.count(QLatin1Char('_')) + s.count(QLatin1Char('\\')) +
               1;
    };
    while (!t.isEmpty() && tamanho(t) > kLarguraNome)
        t.chop(1);
    shell::PesquisaPorNome pesquisa(
        conexao, {QStringLiteral("MEDICO"), QStringLiteral("CODIGO"), QStringLiteral("NOME"), 8}, t, false,
        kLimite);
    std::vector<MedicoPesquisado> r;
    auto detalhe =
        conexao.preparar(QStringLiteral("SELECT CRM, ENDERECO FROM MEDICO WHERE CODIGO = :PCODIGO"));
    for (const auto &i : pesquisa.proximas(kLimite)) {
        MedicoPesquisado m{i.codigo, {}, i.nome, {}};
        detalhe.bind(u"PCODIGO", i.codigo);
        for (const db::Linha &l : detalhe.executar()) {
            m.crm = l.texto(u"CRM").trimmed();
            m.endereco = l.texto(u"ENDERECO").trimmed();
        }
        r.push_back(m);
    }
    return r;
}

} // namespace receitas
