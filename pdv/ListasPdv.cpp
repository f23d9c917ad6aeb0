#include "pdv/ListasPdv.h"

#include "pdv/MensagensPdv.h"

#include <algorithm>

namespace pdv {

QStringList FLeUsuariosAlteraPreco(const QString &gravado)
{
    QStringList nomes;
    QString resto = gravado;
    while (!resto.trimmed().isEmpty()) {
        const int barra = resto.indexOf(QLatin1Char('/'));
        const QString nome = barra < 0 ? resto : resto.left(barra);
        if (!nome.trimmed().isEmpty())
            nomes.append(nome.trimmed());
        if (barra < 0)
            break;
        resto = resto.mid(barra + 1);
    }
    return nomes;
}

QString FGravaUsuariosAlteraPreco(const QStringList &usuarios)
{
    QString r;
    for (const QString &u : usuarios)
        r += u + QLatin1Char('/');
    return r;
}

bool FUsuarioForaDaSomatoria(const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    return u == QLatin1String("ADMIN") || u == QLatin1String("MESTRE");
}

void GruposIsentos::adiciona(const QString &grupo, const QString &subgrupo)
{
    const Linha l{grupo, subgrupo};
    if (std::find(m_linhas.begin(), m_linhas.end(), l) == m_linhas.end())
        m_linhas.push_back(l);
}

void GruposIsentos::marcaGrupo(const QString &grupo, bool marcado)
{
    if (marcado) {
        if (!grupoMarcado(grupo))
            m_linhas.push_back({grupo, QLatin1String(kGrupoInteiro)});
        return;
    }
    std::erase_if(m_linhas, [&](const Linha &l) { return l.first == grupo; });
}

void GruposIsentos::marcaSubgrupo(const QString &grupo, const QString &subgrupo, bool marcado)
{
    if (marcado) {
        std::erase(m_linhas, Linha{grupo, QLatin1String(kGrupoInteiro)});
        adiciona(grupo, subgrupo);
        return;
    }
    std::erase(m_linhas, Linha{grupo, subgrupo});
}

bool GruposIsentos::grupoMarcado(const QString &grupo) const
{
    return std::any_of(m_linhas.begin(), m_linhas.end(), [&](const Linha &l) { return l.first == grupo; });
}

bool GruposIsentos::subgrupoMarcado(const QString &grupo, const QString &subgrupo) const
{
    return std::find(m_linhas.begin(), m_linhas.end(), Linha{grupo, subgrupo}) != m_linhas.end();
}

CodificacaoLucro FLeCodificacaoLucro(const QString &gravado)
{
    CodificacaoLucro letras;
    for (int i = 0; i < 12; ++i)
        letras[std::size_t(i)] = i < gravado.size() ? gravado.mid(i, 1).trimmed() : QString();
    return letras;
}

QString FGravaCodificacaoLucro(const CodificacaoLucro &letras)
{
    QString r;
    for (const QString &l : letras)
        r += l;
    return r;
}

shell::Recusa FConfereCodificacaoLucro(const CodificacaoLucro &letras)
{
    for (int i = 0; i < 12; ++i)
        if (letras[std::size_t(i)].trimmed().isEmpty())
            return shell::Recusa::de(kMsgCodificacaoEmBranco, QStringLiteral("CL%1").arg(i));
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            if (letras[std::size_t(i)].trimmed() == letras[std::size_t(j)].trimmed())
                return shell::Recusa::de(kMsgCodificacaoRepetida, QStringLiteral("CL%1").arg(i));
    return {};
}

namespace {

ContaContabil contaDaLinha(const db::Linha &l)
{
    return {l.inteiro(u"CONTAREDU"), l.texto(u"CONTAANAL").trimmed(), l.texto(u"DESCRICAO").trimmed()};
}

QString nomeTabela(TabelaContas t)
{
    return t == TabelaContas::Cheque ? QStringLiteral("COMPCHEQUE") : QStringLiteral("COMPRECEBER");
}

} // namespace

std::vector<ContaContabil> FContasAnaliticas(db::Conexao &conexao)
{
    std::vector<ContaContabil> contas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CONTAREDU, CONTAANAL, DESCRICAO FROM CONTACT WHERE ANALSINT = 'A' "
                            "ORDER BY DESCRICAO, CONTAANAL")))
        contas.push_back(contaDaLinha(l));
    return contas;
}

std::optional<ContaContabil> FContaAnalitica(db::Conexao &conexao, qint64 contaRedu)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CONTAREDU, CONTAANAL, DESCRICAO FROM CONTACT WHERE ANALSINT = 'A' "
                       "AND CONTAREDU = :PConta"),
        {{QStringLiteral("PConta"), db::Valor(std::int64_t(contaRedu))}});
    if (r.vazio())
        return std::nullopt;
    return contaDaLinha(r.primeira());
}

ContaDigitada FConfereContaDigitada(db::Conexao &conexao, const QString &texto)
{
    ContaDigitada r;
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok) {
        static_cast<shell::Recusa &>(r) =
            shell::Recusa::de(kMsgContaNaoNumerica, QStringLiteral("Conta"), shell::TipoMensagem::Informacao);
        r.titulo = QStringLiteral("Informação");
        r.limpaCampo = true;
        return r;
    }
    const std::optional<ContaContabil> conta = FContaAnalitica(conexao, numero);
    if (!conta) {
        static_cast<shell::Recusa &>(r) = shell::Recusa::de(kMsgContaNaoCadastrada, QStringLiteral("Conta"),
                                                            shell::TipoMensagem::Exclamacao);
        r.titulo = QStringLiteral("Aviso");
        r.limpaCampo = true;
        r.pagina = QStringLiteral("Contabilidade");
        return r;
    }
    r.conta = *conta;
    return r;
}

shell::Recusa ContasParcela::inclui(db::Conexao &conexao, int parcela, const QString &textoConta)
{
    if (parcela == 0)
        return shell::Recusa::de(kMsgInformeParcela, QStringLiteral("Parcela"));
    if (textoConta.trimmed().isEmpty())
        return shell::Recusa::de(kMsgInformeConta, QStringLiteral("Conta"));
    const ContaDigitada conta = FConfereContaDigitada(conexao, textoConta);
    if (conta.recusada())
        return conta;
    if (std::any_of(m_linhas.begin(), m_linhas.end(),
                    [&](const ContaParcela &c) { return c.parcela == parcela; }))
        return shell::Recusa::de(kMsgContaJaIncluida, QStringLiteral("Parcela"));
    m_linhas.push_back({parcela, conta.conta});
    return {};
}

void ContasParcela::remove(int linha)
{
    if (linha >= 0 && linha < int(m_linhas.size()))
        m_linhas.erase(m_linhas.begin() + linha);
}

ContasParcela FCarregaContasParcela(db::Conexao &conexao, TabelaContas tabela, const QString &codEmpresa)
{
    ContasParcela contas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT C.PARCELA, C.CONTAREDU, T.CONTAANAL, T.DESCRICAO FROM %1 C "
                            "JOIN CONTACT T ON T.CONTAREDU = C.CONTAREDU WHERE C.CODEMPRESA = :PCodEmpresa "
                            "ORDER BY C.PARCELA")
                 .arg(nomeTabela(tabela)),
             {{QStringLiteral("PCodEmpresa"), codEmpresa}}))
        contas.adiciona({int(l.inteiro(u"PARCELA")), contaDaLinha(l)});
    return contas;
}

void PGravaContasParcela(db::Conexao &conexao, TabelaContas tabela, const QString &codEmpresa,
                         const ContasParcela &contas)
{
    const QString t = nomeTabela(tabela);
    conexao.executar(QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCodEmpresa").arg(t),
                     {{QStringLiteral("PCodEmpresa"), codEmpresa}});
    db::Comando inclui = conexao.preparar(
        QStringLiteral("INSERT INTO %1 (CODEMPRESA, PARCELA, CONTAREDU) VALUES (:PCodEmpresa, :PParcela, "
                       ":PContaRedu)")
            .arg(t));
    for (const ContaParcela &c : contas.linhas()) {
        inclui.bind(u"PCodEmpresa", codEmpresa)
            .bind(u"PParcela", std::int64_t(c.parcela))
            .bind(u"PContaRedu", std::int64_t(c.conta.contaRedu));
        inclui.executar();
    }
}

namespace {

CodigosNomes codigosNomes(db::Conexao &c, const QString &sql, db::ListaParametros p = {})
{
    CodigosNomes r;
    for (const db::Linha &l : c.consultar(sql, p))
        r.emplace_back(l.texto(u"CODIGO").trimmed(), l.texto(u"DESCRICAO").trimmed());
    return r;
}

} // namespace

QStringList FUsuariosCadastrados(db::Conexao &conexao)
{
    QStringList r;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT USUARIO FROM CADUSUA ORDER BY USUARIO")))
        r << l.texto(u"USUARIO").trimmed();
    return r;
}

CodigosNomes FGruposProduto(db::Conexao &conexao, bool porCodigo)
{
    return codigosNomes(conexao,
                        QStringLiteral("SELECT CODGRUPO AS CODIGO, DESCRICAO FROM GRUPROD ORDER BY %1")
                            .arg(porCodigo ? QStringLiteral("CODGRUPO") : QStringLiteral("DESCRICAO")));
}

CodigosNomes FSubgruposProduto(db::Conexao &conexao, const QString &grupo)
{
    return codigosNomes(
        conexao,
        QStringLiteral("SELECT CODSUBGRUPO AS CODIGO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = "
                       ":PCodGrupo ORDER BY DESCRICAO"),
        {{QStringLiteral("PCodGrupo"), grupo}});
}

CodigosNomes FContasCaixa(db::Conexao &conexao, const QString &dc)
{
    return codigosNomes(
        conexao,
        QStringLiteral("SELECT CONTACX AS CODIGO, MAX(DESCRICAO) AS DESCRICAO FROM PCONTAS WHERE DC = "
                       ":PDC AND CHAR_LENGTH(TRIM(CONTACX)) = 7 GROUP BY CONTACX ORDER BY 1"),
        {{QStringLiteral("PDC"), dc}});
}

CodigosNomes FCarteiras(db::Conexao &conexao)
{
    return codigosNomes(conexao,
                        QStringLiteral("SELECT CODCART AS CODIGO, DESCRICAO FROM CARTEIR ORDER BY CODCART"));
}

} // namespace pdv
