#include "shell/cadastro/Cadastro.h"

#include "shell/db/Transacoes.h"

#include <QSet>

#include <algorithm>

namespace shell {

namespace {

std::vector<const DescricaoCadastro *> &listaCadastros()
{
    static std::vector<const DescricaoCadastro *> lista;
    return lista;
}

} // namespace

std::vector<const DescricaoCadastro *> todosCadastros()
{
    return listaCadastros();
}

void registraCadastros(const std::vector<const DescricaoCadastro *> &descricoes)
{
    auto &lista = listaCadastros();
    for (const DescricaoCadastro *d : descricoes)
        if (d && std::find(lista.begin(), lista.end(), d) == lista.end())
            lista.push_back(d);
}

namespace {

// Declared length of a character column; -1 when not a character column.
int tamanhoColuna(db::Conexao &c, const QString &tabela, const QString &campo)
{
    auto r = c.consultar(
        QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH AS T FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :PTABELA AND RF.RDB$FIELD_NAME = :PCAMPO"),
        {{QStringLiteral("PTABELA"), tabela.toUpper()}, {QStringLiteral("PCAMPO"), campo.toUpper()}});
    if (r.vazio() || r.primeira().nulo(u"T"))
        return -1;
    return int(r.primeira().inteiro(u"T"));
}

} // namespace

QStringList FVerificaCadastro(db::Conexao &conexao, const DescricaoCadastro &d)
{
    QStringList problemas;
    if (!FExisteTabela(conexao, d.tabela))
        return {d.tabela + QStringLiteral(": tabela inexistente")};
    std::vector<const CampoCadastro *> campos{&d.chave};
    for (const auto &c : d.campos)
        campos.push_back(&c);
    for (const CampoCadastro *c : campos) {
        const QString nome = d.tabela + QLatin1Char('.') + c->campo;
        if (!FExisteCampo(conexao, d.tabela, c->campo)) {
            problemas << nome + QStringLiteral(": campo inexistente");
            continue;
        }
        const int padrao = larguraCodigoPadrao(c->campo);
        if (padrao > 0 && c->largura != padrao)
            problemas << nome + QStringLiteral(": largura %1, deveria ser %2").arg(c->largura).arg(padrao);
        if (c->tipo == TipoCampo::Codigo || c->tipo == TipoCampo::Pesquisa) {
            const int tamanho = tamanhoColuna(conexao, d.tabela, c->campo);
            if (tamanho >= 0 && tamanho != c->largura)
                problemas << nome + QStringLiteral(": coluna de %1, largura %2").arg(tamanho).arg(c->largura);
        }
        if (c->tipo == TipoCampo::Pesquisa) {
            if (!c->pesquisa)
                problemas << nome + QStringLiteral(": pesquisa sem destino");
            else if (!FExisteCampo(conexao, c->pesquisa->tabela, c->pesquisa->campoChave) ||
                     !FExisteCampo(conexao, c->pesquisa->tabela, c->pesquisa->campoDescricao))
                problemas << nome + QStringLiteral(": pesquisa em %1 não resolve").arg(c->pesquisa->tabela);
        }
    }
    return problemas;
}

QStringList FVerificaCadastros(db::Conexao &conexao, const std::vector<const DescricaoCadastro *> &descricoes)
{
    QStringList problemas;
    QSet<QString> nomes;
    for (const DescricaoCadastro *d : descricoes) {
        const QString nome = d->nomeForm.toUpper();
        if (nomes.contains(nome))
            problemas << d->nomeForm + QStringLiteral(": nome de formulário repetido");
        nomes.insert(nome);
        for (const QString &p : FVerificaCadastro(conexao, *d))
            problemas << d->nomeForm + QStringLiteral(": ") + p;
    }
    return problemas;
}

} // namespace shell
