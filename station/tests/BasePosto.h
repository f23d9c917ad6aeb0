#pragma once

// A small station for the register tests: fuel products of group 007 (gasoline 000045, diesel
// 000046), a shop product 000099 of group 001, audit and integration on.
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "station/Bombas.h"
#include "station/Tanques.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace testeposto {

class BasePosto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.GrupoCombustivelEcf = QStringLiteral("007");
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.UsarIntegracao = true;
        sql("DELETE FROM PARACAD");
        sql("INSERT INTO PARACAD (USARLOG) VALUES ('S')");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000045', 'GASOLINA', '007', "
            "0)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000046', 'DIESEL', '007', "
            "0)");
        sql("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000099', 'OLEO', '001', 0)");
    }
    void TearDown() override
    {
        if (cx->emTransacao())
            cx->desfazerTransacao();
    }

    void sql(const char *texto) { cx->executarDireto(QString::fromUtf8(texto)); }

    // The station a shift closing is tried on: branch 01 on 15/03/2012, tanks 01/02 (gasoline) and
    // 02/03 (diesel), nozzles 01/01 and 01/02 on the first and 02/03 on the second, readings at 1000,
    // both closing accounts set and a cash balance for the month.
    void preparaPostoDoEncerramento()
    {
        sessao.DataMovAtual = QStringLiteral("15/03/2012");
        sessao.UsuarioAtual = QStringLiteral("TESTE");
        ASSERT_EQ(gravaTanque(tanque("01", "01/02", "000045")), QString());
        ASSERT_EQ(gravaTanque(tanque("01", "02/03", "000046")), QString());
        ASSERT_EQ(gravaBico(bico("01/01", "01/02", "001")), QString());
        ASSERT_EQ(gravaBico(bico("01/02", "01/02", "002")), QString());
        ASSERT_EQ(gravaBico(bico("02/03", "02/03", "003")), QString());
        sql("UPDATE BOMBAS SET ENCERRANTEINI = 1000, VIRABOMBA = 999999, PRECOVENDA = 5.899");
        sql("DELETE FROM PARAPOSTO");
        sql("INSERT INTO PARAPOSTO (PERMITEDIFENC, SUPENCERRANTE, SANENCERRANTE, CTACXENCDINHEIRO, "
            "CTACXENCCARTAO) VALUES ('S', 'S', 'S', '1010001', '1010002')");
        sql("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2012-03-01', 0)");
    }
    int conta(const QString &sql)
    {
        return int(
            cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql).primeira().inteiro(u"N"));
    }

    static shell::RegistroCadastro tanque(const char *empresa, const char *codigo, const char *produto,
                                          int bicos = 2)
    {
        return {{QStringLiteral("CODEMPRESA"), QString::fromLatin1(empresa)},
                {QStringLiteral("CODTANQUE"), QString::fromLatin1(codigo)},
                {QStringLiteral("DESCRICAO"), QStringLiteral("TANQUE GASOLINA COMUM")},
                {QStringLiteral("NUMBICOS"), std::int64_t(bicos)},
                {QStringLiteral("CODPROD"), QString::fromLatin1(produto)},
                {QStringLiteral("CAPACIDADE"), D("15000")}};
    }
    // Saves in one transaction, as the form does; the refusal's text, empty when saved.
    QString gravaTanque(const shell::RegistroCadastro &t, const char *modo = "I",
                        const QString &grupoCombustivel = QStringLiteral("007"))
    {
        return emTransacao([&] {
            posto::PGravaTanque(*cx, sessao, t, shell::FModoDaLetra(QString::fromLatin1(modo)),
                                grupoCombustivel);
        });
    }
    QString excluiTanque(const char *empresa, const char *codigo)
    {
        return emTransacao([&] {
            posto::PExcluiTanque(*cx, sessao, QString::fromLatin1(empresa), QString::fromLatin1(codigo));
        });
    }

    static posto::BicoGravacao bico(const char *codigo, const char *tanque, const char *concentrador,
                                    const char *empresa = "01")
    {
        posto::BicoGravacao b;
        b.bico = {{QStringLiteral("CODEMPRESA"), QString::fromLatin1(empresa)},
                  {QStringLiteral("CODBICO"), QString::fromLatin1(codigo)},
                  {QStringLiteral("CODTANQUE"), QString::fromLatin1(tanque)},
                  {QStringLiteral("DESCRICAO"), QStringLiteral("BICO GASOLINA")},
                  {QStringLiteral("PRECOVENDA"), D("5.899")},
                  {QStringLiteral("VIRABOMBA"), D("999999.999")},
                  {QStringLiteral("ENCERRANTEINI"), D("0")},
                  {QStringLiteral("CODCONCENTRADOR"), QString::fromLatin1(concentrador)}};
        b.dadosBomba = {QStringLiteral("SN-1"), QStringLiteral("fabricante"), QStringLiteral("M1"), 1};
        return b;
    }
    QString gravaBico(const posto::BicoGravacao &b, const char *modo = "I")
    {
        return emTransacao(
            [&] { posto::PGravaBico(*cx, sessao, b, shell::FModoDaLetra(QString::fromLatin1(modo))); });
    }
    QString excluiBico(const char *empresa, const char *codigo)
    {
        return emTransacao([&] {
            posto::PExcluiBico(*cx, sessao, QString::fromLatin1(empresa), QString::fromLatin1(codigo));
        });
    }

    template <typename F> QString emTransacao(F &&f)
    {
        cx->iniciarTransacao();
        try {
            f();
            cx->confirmarTransacao();
            return {};
        } catch (const std::exception &e) {
            cx->desfazerTransacao();
            return QString::fromUtf8(e.what());
        }
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace testeposto
