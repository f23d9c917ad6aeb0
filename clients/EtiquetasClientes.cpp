#include "clients/EtiquetasClientes.h"

#include "clients/ListasClientes.h"
#include "clients/MensagensClientes.h"
#include "printing/Etiquetas.h"
#include "printing/LayoutEtiquetas.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"

#include <map>

namespace clientes {

namespace {

bool nomeSeguro(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (!(ch.isLetterOrNumber() || ch == u'_' || ch == u'$'))
            return false;
    return true;
}

QVariant valor(const db::Valor &v)
{
    if (db::ehNulo(v))
        return {};
    if (std::holds_alternative<double>(v))
        return std::get<double>(v);
    return db::paraTexto(v);
}

} // namespace

std::vector<LinhaEtiquetaCliente> FCarregaEtiquetasClientes(db::Conexao &conexao,
                                                            const ConsultaSelecao &consulta)
{
    std::vector<LinhaEtiquetaCliente> linhas;
    for (const db::Linha &l : FAbreSelecao(conexao, consulta))
        linhas.push_back({true, l.texto(u"CODCLIENTE"), l.texto(u"NOME"), 1});
    return linhas;
}

std::vector<impressao::RegistroEtiqueta>
FRegistrosEtiquetasTexto(db::Conexao &conexao, const std::vector<impressao::ItemTabEtq> &layout,
                         const std::vector<LinhaEtiquetaCliente> &linhas)
{
    std::map<std::pair<QString, QString>, bool> existe;
    auto conhecido = [&](const QString &tabela, const QString &campo) {
        const auto k = std::make_pair(tabela, campo);
        auto it = existe.find(k);
        if (it == existe.end())
            it = existe
                     .emplace(k, nomeSeguro(tabela) && nomeSeguro(campo) &&
                                     shell::FExisteCampo(conexao, tabela, campo))
                     .first;
        return it->second;
    };
    db::Comando cliente(conexao, QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"));
    std::map<QString, db::Comando> buscas; // by "TABELA.CHAVE"
    std::vector<impressao::RegistroEtiqueta> registros;
    for (const LinhaEtiquetaCliente &linha : linhas) {
        if (!linha.marcada || linha.quantidade < 1)
            continue;
        const db::Resultado r = cliente.bind(u"PCODCLIENTE", linha.codCliente).executar();
        if (r.vazio())
            continue;
        const db::Linha &l = r.primeira();
        impressao::RegistroEtiqueta reg;
        const db::Colunas &colunas = l.colunas();
        for (int i = 0; i < l.quantidade(); ++i)
            reg.insert(colunas.nomes().at(i), valor(l.valor(i)));
        for (const char16_t *cep : {u"CEP", u"CEPENT", u"CEPCOB"})
            if (!l.texto(cep).isEmpty())
                reg.insert(QString::fromUtf16(cep), FFormataCep(l.texto(cep)));
        // Rows located for this client, by table: a later item may take its key from one of them.
        std::map<QString, db::Linha> achadas;
        auto busca = [&](const QString &tabela, const QString &chave,
                         const QString &valorChave) -> const db::Linha * {
            const QString nome = tabela + u'.' + chave;
            auto it = buscas.find(nome);
            if (it == buscas.end())
                it = buscas
                         .emplace(nome,
                                  db::Comando(conexao, QStringLiteral("SELECT * FROM %1 WHERE %2 = :PCHAVE")
                                                           .arg(tabela, chave)))
                         .first;
            const db::Resultado achado = it->second.bind(u"PCHAVE", valorChave).executar();
            if (achado.vazio())
                return nullptr;
            return &achadas.insert_or_assign(tabela, achado.primeira()).first->second;
        };
        for (const impressao::ItemTabEtq &item : layout) {
            if (item.fixo || !item.selecionado || item.tabelaChave.isEmpty() || item.campo.isEmpty())
                continue;
            const QString tabela = item.tabela.toUpper(), campo = item.campo.toUpper();
            const QString tabelaChave = item.tabelaChave.toUpper(), campoChave = item.campoChave.toUpper();
            const auto procura = [&]() -> QVariant {
                // The key: the client's own field, or the field of another table's row, the one an
                // earlier item located or else that table's row of this client.
                QString valorChave;
                if (tabelaChave == u"CLIENTE") {
                    if (!l.temColuna(campoChave))
                        return {};
                    valorChave = l.texto(campoChave);
                } else if (auto a = achadas.find(tabelaChave); a != achadas.end()) {
                    if (!a->second.temColuna(campoChave))
                        return {};
                    valorChave = a->second.texto(campoChave);
                } else {
                    if (!conhecido(tabelaChave, QStringLiteral("CODCLIENTE")) ||
                        !conhecido(tabelaChave, campoChave))
                        return {};
                    const db::Linha *d = busca(tabelaChave, QStringLiteral("CODCLIENTE"), linha.codCliente);
                    if (!d)
                        return {};
                    valorChave = d->texto(campoChave);
                }
                const QString chaveTabela = campoChave.contains(QLatin1String("CODCIDADE"))
                                                ? QStringLiteral("CODCIDADE")
                                                : campoChave;
                if (!conhecido(tabela, chaveTabela) || !conhecido(tabela, campo))
                    return {};
                const db::Linha *d = busca(tabela, chaveTabela, valorChave);
                return d ? valor(d->valor(campo)) : QVariant();
            };
            // Each item keeps its own value, empty included: the city and the delivery city are
            // one column through two keys.
            const QVariant achado = procura();
            reg.insert(impressao::FChaveValorTabEtq(item), achado);
            if (achado.isValid())
                reg.insert(tabela + u'.' + campo, achado);
        }
        for (int i = 0; i < linha.quantidade; ++i)
            registros.push_back(reg);
    }
    return registros;
}

bool FMontaEtiquetasPersonalizadas(db::Conexao &conexao, const QString &codEtiq,
                                   const std::vector<LinhaEtiquetaCliente> &linhas,
                                   EtiquetasPersonalizadas &saida, QString &mensagem)
{
    mensagem.clear();
    saida = {};
    const auto layout = impressao::carregaEtiqueta(conexao, codEtiq);
    if (!layout || layout->tabela.trimmed() != u"C")
        mensagem = clientes::kMsgEtiquetaNaoCadastrada;
    else if (layout->comando.trimmed().isEmpty())
        mensagem = QStringLiteral("A etiqueta deve ser configurada.");
    else if (layout->usaCodBarra && layout->larguraCodBarra <= Decimal())
        mensagem = QStringLiteral(
            "Largura do codigo de barras deve ser informado em \"Configuração da Eetiqueta\".");
    else if (layout->usaCodBarra && layout->alturaCodBarra <= Decimal())
        mensagem =
            QStringLiteral("Altura do codigo de barras deve ser informado em \"Configuração da Etiqueta\".");
    else if (layout->linha <= 0)
        mensagem = QStringLiteral("Número de linhas deve ser informado em \"Configuração da etiqueta\".");
    else if (layout->coluna <= 0)
        mensagem = QStringLiteral("Número de colunas deve ser informado em \"Configuração da etiqueta\".");
    // The stored command must have its one read-only shape before the client code is bound.
    else if (!impressao::comandoEtiquetaValido(layout->comando))
        mensagem = shell::kMsgComandoEtiquetaInvalido;
    if (!mensagem.isEmpty())
        return false;

    saida.layout = *layout;
    saida.layout.usaRotulo = false; // applied here, per column
    const std::vector<impressao::TCampo> colunas = impressao::carregaCampos(conexao, *layout);
    // Which columns end a line: all but a joined one (the last always does).
    std::vector<bool> fecha(colunas.size());
    for (std::size_t k = 0; k < colunas.size(); ++k) {
        fecha[k] = k + 1 == colunas.size() || !colunas[k].NaoQuebraLinha;
        if (fecha[k]) {
            impressao::TCampo c = colunas[k];
            c.Rotulo.clear();
            c.Mascara.clear();
            c.NaoQuebraLinha = false;
            saida.campos.push_back(c);
        }
    }
    db::Comando cmd(conexao, layout->comando + QStringLiteral(" WHERE CLIENTE.CODCLIENTE = :PCODCLIENTE"));
    for (const LinhaEtiquetaCliente &linha : linhas) {
        if (!linha.marcada || linha.quantidade < 1)
            continue;
        const db::Resultado r = cmd.bind(u"PCODCLIENTE", linha.codCliente).executar();
        if (r.vazio())
            continue;
        const db::Linha &l = r.primeira();
        impressao::ItemEtiqueta item;
        item.marcado = true;
        item.quantidade = linha.quantidade;
        QString texto;
        for (std::size_t k = 0; k < colunas.size(); ++k) {
            QString v = int(k) < l.quantidade() ? db::paraTexto(l.valor(int(k))).trimmed() : QString();
            const impressao::TCampo &c = colunas[k];
            // A mask without "," is an edit mask (postal codes, documents); one with "," a number format.
            if (!c.Mascara.isEmpty() && !c.Mascara.contains(u',')) {
                if (!v.isEmpty())
                    v = impressao::aplicaMascaraEdicao(c.Mascara, v);
            } else if (!c.Mascara.isEmpty() && v.size() >= 3 && v[v.size() - 3] == u',') {
                if (const auto d = Decimal::deTexto(v))
                    v = shell::formataMascara(c.Mascara, *d);
            }
            const bool comRotulo = layout->usaRotulo || !c.Rotulo.trimmed().isEmpty();
            texto += (comRotulo ? c.Rotulo : QString()) + v;
            if (fecha[k]) {
                item.valores << texto;
                texto.clear();
            } else {
                texto += u' ';
            }
        }
        saida.itens.push_back(std::move(item));
    }
    return true;
}

} // namespace clientes
