#include "shell/servicos/Cep.h"

#include "shell/texto/Funcoes.h"

namespace shell {

namespace {

Recusa aviso(const char *texto)
{
    return Recusa::de(QString::fromUtf8(texto)).comTitulo(QStringLiteral("Atenção!"));
}

QString nomeDaRua(const QString &endereco)
{
    // The number and complement follow the last comma.
    const int virgula = FUltimaPosicao(endereco, QStringLiteral(","));
    return virgula > 0 ? endereco.left(virgula - 1) : endereco;
}

void porCep(db::Conexao &c, EnderecoCep &e, const QString &cep, QString &cepEncontrado)
{
    const db::Resultado rua =
        c.consultar(QStringLiteral("SELECT NOME, UF, CODBAIRROINI, CODLOCAL FROM CEPLOGR WHERE CEP = :PCEP"),
                    {{QStringLiteral("PCEP"), cep}});
    if (!rua.vazio()) {
        const db::Linha &l = rua.primeira();
        e.Endereco = l.texto(u"NOME");
        e.UF = l.texto(u"UF");
        const db::Resultado bairro = c.consultar(
            QStringLiteral("SELECT NOME FROM CEPBAI WHERE CODBAIRRO = :PBAIRRO AND CODLOCAL = :PLOCAL"),
            {{QStringLiteral("PBAIRRO"), l.valor(u"CODBAIRROINI")},
             {QStringLiteral("PLOCAL"), l.valor(u"CODLOCAL")}});
        e.Bairro = bairro.vazio() ? QString() : bairro.primeira().texto(u"NOME");
        const db::Resultado local =
            c.consultar(QStringLiteral("SELECT NOME FROM CEPLOC WHERE CODLOCAL = :PLOCAL AND UF = :PUF"),
                        {{QStringLiteral("PLOCAL"), l.valor(u"CODLOCAL")}, {QStringLiteral("PUF"), e.UF}});
        e.Cidade = local.vazio() ? QString() : local.primeira().texto(u"NOME");
    } else {
        const db::Resultado local =
            c.consultar(QStringLiteral("SELECT FIRST 1 NOME, UF FROM CEPLOC WHERE CEP = :PCEP"),
                        {{QStringLiteral("PCEP"), cep}});
        if (local.vazio()) {
            cepEncontrado.clear();
            return;
        }
        e.Cidade = local.primeira().texto(u"NOME");
        e.UF = local.primeira().texto(u"UF");
    }
    const db::Resultado cidade = c.consultar(
        QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CIDADE = :PCIDADE AND ESTADO = :PUF"),
        {{QStringLiteral("PCIDADE"), e.Cidade}, {QStringLiteral("PUF"), e.UF}});
    if (!cidade.vazio())
        e.CodCidade = cidade.primeira().texto(u"CODCIDADE");
    cepEncontrado = cep;
}

Recusa porEndereco(db::Conexao &c, const EnderecoCep &e, QString &cepEncontrado)
{
    cepEncontrado.clear();
    const db::Resultado local = c.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODLOCAL, SITLOCAL, CEP FROM CEPLOC WHERE NOME = :PNOME AND UF = :PUF"),
        {{QStringLiteral("PNOME"), e.Cidade}, {QStringLiteral("PUF"), e.UF}});
    if (local.vazio()) {
        return aviso("Cidade não encontrada nos arquivos dos correios!");
    }
    const db::Linha &l = local.primeira();
    if (l.texto(u"SITLOCAL") == u"0") {
        cepEncontrado = l.texto(u"CEP");
        return {};
    }
    const db::Resultado bairro = c.consultar(
        QStringLiteral("SELECT FIRST 1 CODBAIRRO FROM CEPBAI WHERE CODLOCAL = :PLOCAL AND NOME = :PNOME"),
        {{QStringLiteral("PLOCAL"), l.valor(u"CODLOCAL")}, {QStringLiteral("PNOME"), e.Bairro}});
    if (bairro.vazio()) {
        return aviso("Bairro não encontrado nos arquivos dos correios!");
    }
    const db::Resultado rua = c.consultar(
        QStringLiteral("SELECT FIRST 1 CEP FROM CEPLOGR WHERE CODLOCAL = :PLOCAL AND CODBAIRROINI = :PBAIRRO "
                       "AND NOME = :PNOME"),
        {{QStringLiteral("PLOCAL"), l.valor(u"CODLOCAL")},
         {QStringLiteral("PBAIRRO"), bairro.primeira().valor(u"CODBAIRRO")},
         {QStringLiteral("PNOME"), nomeDaRua(e.Endereco)}});
    if (rua.vazio()) {
        return aviso("Cep não encontrado para este endereço nos arquivos dos correios!");
    }
    cepEncontrado = rua.primeira().texto(u"CEP");
    return {};
}

} // namespace

Recusa PPesquisaCep(db::Conexao &conexao, EnderecoCep &endereco, const QString &cep, QString &cepEncontrado)
{
    if (cep.isEmpty())
        return porEndereco(conexao, endereco, cepEncontrado);
    porCep(conexao, endereco, cep, cepEncontrado);
    return {};
}

} // namespace shell
