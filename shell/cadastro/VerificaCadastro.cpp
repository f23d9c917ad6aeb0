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

// The column's kind as the editors see it.
enum class Natureza
{
    Texto,
    Inteiro,
    Numero,
    Data,
    Outra
};

Natureza naturezaColuna(db::Conexao &c, const QString &tabela, const QString &campo)
{
    auto r = c.consultar(
        QStringLiteral("SELECT F.RDB$FIELD_TYPE AS T, F.RDB$FIELD_SCALE AS E FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :PTABELA AND RF.RDB$FIELD_NAME = :PCAMPO"),
        {{QStringLiteral("PTABELA"), tabela.toUpper()}, {QStringLiteral("PCAMPO"), campo.toUpper()}});
    if (r.vazio())
        return Natureza::Outra;
    const auto tipo = r.primeira().inteiro(u"T");
    const auto escala = r.primeira().nulo(u"E") ? 0 : r.primeira().inteiro(u"E");
    switch (tipo) {
    case 14:  // CHAR
    case 37:  // VARCHAR
    case 261: // BLOB
        return Natureza::Texto;
    case 7: // SMALLINT, INTEGER, BIGINT: a negative scale makes them NUMERIC
    case 8:
    case 16:
        return escala < 0 ? Natureza::Numero : Natureza::Inteiro;
    case 10: // FLOAT, DOUBLE
    case 27:
        return Natureza::Numero;
    case 12: // DATE, TIMESTAMP
    case 35:
        return Natureza::Data;
    default:
        return Natureza::Outra;
    }
}

// Whether the field's editor gives values of the column's kind.
bool editorCombina(TipoCampo tipo, Natureza natureza)
{
    switch (tipo) {
    case TipoCampo::Inteiro:
        return natureza == Natureza::Inteiro;
    case TipoCampo::Valor:
    case TipoCampo::Quantidade:
        return natureza == Natureza::Numero || natureza == Natureza::Inteiro;
    case TipoCampo::Data:
        return natureza == Natureza::Data;
    case TipoCampo::Codigo:
    case TipoCampo::Texto:
    case TipoCampo::Marca:
    case TipoCampo::Pesquisa:
    case TipoCampo::Cep:
    case TipoCampo::Cnpj:
    case TipoCampo::Documento:
    case TipoCampo::Senha:
    case TipoCampo::Impressora:
    case TipoCampo::BancoCarteira:
        return natureza == Natureza::Texto;
    }
    return false;
}

// The characters the editor of a field may give.
int larguraEditor(const CampoCadastro &c)
{
    switch (c.tipo) {
    case TipoCampo::Cep:
        return 8;
    case TipoCampo::Cnpj:
        return 18;
    case TipoCampo::Documento:
        return 14;
    case TipoCampo::Marca:
        return 1;
    default:
        return c.largura;
    }
}

} // namespace

QStringList FVerificaDisposicao(const DescricaoCadastro &d)
{
    QStringList problemas;
    // The form opens a frame or a tab whenever the group or page changes from the field before.
    // So does it a tab inside a page whenever the sub-page changes within the page.
    QSet<QString> paginas, paginasEncerradas, subpaginasEncerradas, gruposEncerrados;
    QString pagina, subpagina, grupo;
    for (std::size_t i = 0; i < d.campos.size(); ++i) {
        const CampoCadastro &c = d.campos[i];
        const QString sub = c.pagina + u'/' + c.subpagina;
        if (i == 0 || c.pagina != pagina) {
            if (i > 0)
                paginasEncerradas.insert(pagina);
            if (paginasEncerradas.contains(c.pagina) && !c.pagina.isEmpty())
                problemas << QStringLiteral("página %1 dividida por outros campos").arg(c.pagina);
            subpaginasEncerradas.clear();
            gruposEncerrados.clear();
        } else if (c.subpagina != subpagina) {
            subpaginasEncerradas.insert(pagina + u'/' + subpagina);
            if (subpaginasEncerradas.contains(sub))
                problemas << QStringLiteral("página %1 dividida por outros campos").arg(sub);
            gruposEncerrados.clear();
        } else if (c.grupo != grupo) {
            gruposEncerrados.insert(grupo);
        }
        if (i == 0 || c.pagina != pagina || c.subpagina != subpagina || c.grupo != grupo) {
            if (gruposEncerrados.contains(c.grupo) && !c.grupo.isEmpty())
                problemas << QStringLiteral("grupo %1 dividido por outros campos").arg(c.grupo);
        }
        if (!c.subpagina.isEmpty() && c.pagina.isEmpty())
            problemas << QStringLiteral("página %1 fora de uma página").arg(c.subpagina);
        pagina = c.pagina;
        subpagina = c.subpagina;
        grupo = c.grupo;
        paginas.insert(c.pagina);
        if (!c.subpagina.isEmpty())
            paginas.insert(sub);
    }
    const OpcoesMaquina opcoes = FOpcoesMaquina(d);
    QSet<QString> nomes;
    for (int b = 0; b < QuantidadeBotoes; ++b)
        if (opcoes.temBotao(Botao(b))) {
            const QString nome = FNomeBotao(d, Botao(b));
            if (nomes.contains(nome.toUpper()))
                problemas << QStringLiteral("botão %1: nome repetido").arg(nome);
            nomes.insert(nome.toUpper());
        }
    QSet<int> teclas, teclasMaquina, naBarra;
    QSet<QString> propriosNaBarra;
    for (std::size_t i = 0; i < d.barra.size(); ++i) {
        const BotaoBarra &b = d.barra[i];
        if (!b.proprio.isEmpty()) {
            if (propriosNaBarra.contains(b.proprio))
                problemas << QStringLiteral("barra: botão %1 repetido").arg(b.proprio);
            propriosNaBarra.insert(b.proprio);
            const auto proprio = std::find_if(d.botoes.begin(), d.botoes.end(),
                                              [&b](const BotaoCadastro &x) { return x.nome == b.proprio; });
            if (proprio == d.botoes.end())
                problemas << QStringLiteral("barra: botão %1 inexistente").arg(b.proprio);
            else if (!proprio->pagina.isEmpty())
                problemas
                    << QStringLiteral("botão %1: na barra e na página %2").arg(b.proprio, proprio->pagina);
            continue;
        }
        if (naBarra.contains(int(b.botao)))
            problemas << QStringLiteral("barra: botão %1 repetido").arg(FNomeBotao(d, b.botao));
        naBarra.insert(int(b.botao));
        if (b.tecla < -1 || b.tecla > 12)
            problemas
                << QStringLiteral("botão %1: tecla F%2 inexistente").arg(FNomeBotao(d, b.botao)).arg(b.tecla);
    }
    for (int b = 0; b < QuantidadeBotoes; ++b)
        if (const int k = opcoes.tecla(Botao(b)); k > 0) {
            if (teclasMaquina.contains(k))
                problemas
                    << QStringLiteral("botão %1: tecla F%2 já usada").arg(FNomeBotao(d, Botao(b))).arg(k);
            teclasMaquina.insert(k);
        }
    if (!d.barra.empty()) {
        const bool edita = opcoes.temBotao(Botao::Incluir) || opcoes.temBotao(Botao::Alterar) ||
                           opcoes.temBotao(Botao::Excluir) || opcoes.temBotao(Botao::Consulta);
        for (Botao b : {Botao::Ok, Botao::Cancelar})
            if (edita && !opcoes.temBotao(b))
                problemas << QStringLiteral("barra sem %1").arg(FNomeBotao(b));
        if (!opcoes.temBotao(Botao::Sair))
            problemas << QStringLiteral("barra sem %1").arg(FNomeBotao(Botao::Sair));
    }
    for (const TransicaoCadastro &t : d.transicoes)
        if (!opcoes.temBotao(t.botao))
            problemas
                << QStringLiteral("transição pelo botão %1, que a barra não tem").arg(FNomeBotao(t.botao));
    for (const QString &coluna : d.colunasPesquisa)
        if (coluna != d.chave.campo && std::none_of(d.campos.begin(), d.campos.end(),
                                                    [&coluna](const auto &c) { return c.campo == coluna; }))
            problemas << QStringLiteral("coluna de pesquisa %1 não é campo do cadastro").arg(coluna);
    for (const BotaoCadastro &b : d.botoes) {
        const QString nome = b.nome.isEmpty() ? b.legenda : b.nome;
        if (b.nome.isEmpty())
            problemas << QStringLiteral("botão %1 sem nome").arg(b.legenda);
        else if (nomes.contains(b.nome.toUpper()))
            problemas << QStringLiteral("botão %1: nome repetido").arg(b.nome);
        nomes.insert(b.nome.toUpper());
        if (b.tecla < 0 || b.tecla > 12)
            problemas << QStringLiteral("botão %1: tecla F%2 inexistente").arg(nome).arg(b.tecla);
        else if (b.tecla > 0 && (FTeclaDaMaquina(opcoes, b.tecla) || teclas.contains(b.tecla)))
            problemas << QStringLiteral("botão %1: tecla F%2 já usada").arg(nome).arg(b.tecla);
        teclas.insert(b.tecla);
        if (!b.pagina.isEmpty() && !paginas.contains(b.pagina))
            problemas << QStringLiteral("botão %1: página %2 inexistente").arg(nome, b.pagina);
        if (!b.paginaDaTecla.isEmpty() && !paginas.contains(b.paginaDaTecla))
            problemas
                << QStringLiteral("botão %1: tecla na página %2 inexistente").arg(nome, b.paginaDaTecla);
    }
    if (!d.tiposPesquisa.isEmpty() && !d.linhaPesquisa)
        problemas << QStringLiteral("tipos de pesquisa sem a linha de pesquisa");
    for (const OutraChave &o : d.outrasChaves)
        if (std::none_of(d.campos.begin(), d.campos.end(),
                         [&o](const auto &c) { return c.campo == o.campo; }))
            problemas << QStringLiteral("outra chave %1 não é campo do cadastro").arg(o.campo);
    if (const int k = d.teclaOutraChave; !d.outrasChaves.empty()) {
        if (k < 1 || k > 12)
            problemas << QStringLiteral("outra chave: tecla F%1 inexistente").arg(k);
        else if ((FTeclaDaMaquina(opcoes, k) && opcoes.botaoDaTecla(k) != Botao::Consulta) ||
                 teclas.contains(k))
            problemas << QStringLiteral("outra chave: tecla F%1 já usada").arg(k);
    }
    const auto controle = [](const CampoCadastro &c) { return c.nome.isEmpty() ? c.campo : c.nome; };
    for (const BotaoCadastro &b : d.botoes)
        if (!b.aoLadoDe.isEmpty() && std::none_of(d.campos.begin(), d.campos.end(),
                                                  [&](const auto &c) { return controle(c) == b.aoLadoDe; }))
            problemas << QStringLiteral("botão %1: ao lado de %2, campo inexistente").arg(b.nome, b.aoLadoDe);
    for (const GrupoSobreposto &g : d.sobrepostos) {
        if (std::none_of(d.campos.begin(), d.campos.end(),
                         [&g](const auto &c) { return c.grupo == g.grupo; }))
            problemas << QStringLiteral("grupo sobreposto %1 sem campos").arg(g.grupo);
        if (!g.volta.isEmpty() && std::none_of(d.campos.begin(), d.campos.end(), [&](const auto &c) {
                return controle(c) == g.volta && c.grupo != g.grupo;
            }))
            problemas << QStringLiteral("grupo sobreposto %1: volta a %2, campo fora dele inexistente")
                             .arg(g.grupo, g.volta);
    }
    return problemas;
}

QStringList FVerificaCadastro(db::Conexao &conexao, const DescricaoCadastro &d)
{
    QStringList problemas = FVerificaDisposicao(d);
    if (!FExisteTabela(conexao, d.tabela))
        return problemas << d.tabela + QStringLiteral(": tabela inexistente");
    std::vector<const CampoCadastro *> campos{&d.chave};
    for (const auto &c : d.campos)
        if (c.naTabela)
            campos.push_back(&c);
    for (const CampoCadastro *c : campos) {
        const QString nome = d.tabela + QLatin1Char('.') + c->campo;
        if (!FExisteCampo(conexao, d.tabela, c->campo)) {
            problemas << nome + QStringLiteral(": campo inexistente");
            continue;
        }
        if (!editorCombina(c->tipo, naturezaColuna(conexao, d.tabela, c->campo)))
            problemas << nome + QStringLiteral(": o editor do campo não combina com o tipo da coluna");
        // Codes and lookups are held to their column's exact width below.
        if (const int tamanho = tamanhoColuna(conexao, d.tabela, c->campo);
            c->tipo != TipoCampo::Codigo && c->tipo != TipoCampo::Pesquisa && tamanho > 0 &&
            larguraEditor(*c) > tamanho)
            problemas << nome + QStringLiteral(": largura %1 maior que a coluna de %2")
                                    .arg(larguraEditor(*c))
                                    .arg(tamanho);
        const int padrao = larguraCodigoPadrao(c->campo);
        if (padrao > 0 && c->largura != padrao)
            problemas << nome + QStringLiteral(": largura %1, deveria ser %2").arg(c->largura).arg(padrao);
        if (c->tipo == TipoCampo::Codigo || c->tipo == TipoCampo::Pesquisa) {
            const int tamanho = tamanhoColuna(conexao, d.tabela, c->campo);
            if (tamanho >= 0 && tamanho != c->largura)
                problemas << nome + QStringLiteral(": coluna de %1, largura %2").arg(tamanho).arg(c->largura);
        }
        if (c->listaAoLado) {
            if (!c->pesquisa) {
                if (c->valores.isEmpty()) // a listed value is its own list
                    problemas << nome + QStringLiteral(": lista sem destino");
            } else if (!FExisteCampo(conexao, c->pesquisa->tabela, c->pesquisa->campoChave) ||
                       !FExisteCampo(conexao, c->pesquisa->tabela, c->pesquisa->campoDescricao) ||
                       (!c->pesquisa->ordem.isEmpty() &&
                        !FExisteCampo(conexao, c->pesquisa->tabela, c->pesquisa->ordem)) ||
                       (!c->listaPor.isEmpty() && (!FExisteCampo(conexao, c->pesquisa->tabela, c->listaPor) ||
                                                   !FExisteCampo(conexao, d.tabela, c->listaPor))))
                problemas << nome + QStringLiteral(": lista em %1 não resolve").arg(c->pesquisa->tabela);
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
